#pragma once

#include "engine/scene/component.h"

namespace zarv {

/// Shakes the camera rig. Impulses that overlap add up.
class ImpulseSource : public Component {
public:
    /// How far the running impulses push the camera now, in its own space.
    static Vec3 Displacement();

    void Describe(Fields& fields) override;

    void GenerateImpulse(float force = 1) const;
    /// In scaled seconds.
    float Duration() const { return duration; }

private:
    float duration = 0.2f;
    /// How far the camera is thrown at first, in units.
    float amplitude = 0.2f;
    /// Swings a second.
    float frequency = 14;
};

}  // namespace zarv
