#include "game/player/controller/heading.h"

#include "engine/camera/camera.h"

namespace zarv {

namespace {

/// Blending toward the exact opposite would never turn, so such a blend is pushed to one side by this much.
constexpr float kAboutTurnNudge = 0.05f;
constexpr float kOpposed = -0.999f;

}  // namespace

Vec3 AwayFromCamera(Vec2 input) {
    if (glm::length(input) > 1) input = Normalized(input);
    const Camera* camera = Camera::Main();
    const Quat yaw = camera ? LookRotation(Flat(camera->GetTransform().Forward())) : kNoRotation;
    return yaw * Vec3(input.x, 0, input.y);
}

void TurnToward(Transform& transform, Vec3 direction, float share) {
    if (direction == Vec3(0) || share <= 0) return;
    const Vec3 forward = transform.Forward();
    Vec3 blended = Lerp(forward, direction, share);
    if (glm::dot(forward, Normalized(direction)) < kOpposed) blended += transform.Right() * kAboutTurnNudge;
    transform.SetRotation(LookRotation(blended));
}

}  // namespace zarv
