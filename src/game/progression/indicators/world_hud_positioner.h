#pragma once

#include "game/framework/r_behaviour.h"

namespace zarv {

/// Glides a display in the world from its anchor toward a point high above the player, but never into the camera.
class WorldHUDPositioner : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Vec3 TargetPoint() const;

    /// Shifts the anchor along the world's z.
    float zOffset = 0;
    /// How far short of the point above the player it stays.
    float distance = 15;
    /// The share of the remaining way that it covers, per second.
    float lerpSpeed = 5;
    float minDistanceCamera = 15;
    Ref<Transform> myTransform;

    Ref<Transform> camTransform;
    Ref<Transform> playerTransform;
    Vec3 initialPosition{0};
};

}  // namespace zarv
