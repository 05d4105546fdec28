#pragma once

#include "engine/scene/transform.h"

namespace zarv {

/// A push on the joystick as a direction over the sea floor, at most 1 long: up the screen is away from the camera.
Vec3 AwayFromCamera(Vec2 input);

/// Moves the transform's forward vector that share of the way to `direction`, whose length counts.
void TurnToward(Transform& transform, Vec3 direction, float share);

}  // namespace zarv
