#pragma once

#include "engine/animation/sight_pose.h"

namespace zarv {

/// Keeps a prop gently moving about the local pose that it starts with. It owns whatever it moves, so it belongs on a
/// model below the object that the game places. Props in different places are out of step. A prop that only draws
/// is posed for sight (`SightPose`), and takes the pose of its last frame when it is switched off.
class IdleMotion : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void PoseProp();

    /// How far it rises and sinks.
    float bob = 0;
    /// Degrees a second about each axis.
    Vec3 spin{0};
    /// Degrees to either side about each axis.
    Vec3 sway{0};
    /// The share by which it swells and shrinks.
    float pulse = 0;
    /// Of one bob, sway or pulse, in seconds.
    float period = 2.5f;

    Vec3 restPosition{0};
    Quat restRotation = kNoRotation;
    Vec3 restScale{1};
    /// In periods.
    float phase = 0;
    Vec3 spun{0};
    SightPose sightPose{*this, [](Component& self) { static_cast<IdleMotion&>(self).PoseProp(); }};
};

}  // namespace zarv
