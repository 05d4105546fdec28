/*
 * Moves a display a little each frame toward a point on the line from its anchor to a spot above
 * the player at camera height.
 */
#include "game/progression/indicators/world_hud_positioner.h"

#include "engine/camera/camera.h"
#include "game/player/controller/player_controller.h"

namespace zarv {

void WorldHUDPositioner::Describe(Fields& fields) {
    fields("zOffset", zOffset)("distance", distance)("lerpSpeed", lerpSpeed);
    fields("minDistanceCamera", minDistanceCamera)("myTransform", myTransform);
}

void WorldHUDPositioner::OnStart() {
    camTransform = Camera::Main()->GetTransform();
    playerTransform = PlayerController::GetPlayerTransform();
    // The anchor is taken once, so the display's own gliding does not shift it.
    initialPosition = myTransform->Position();
}

void WorldHUDPositioner::OnLateUpdate() {
    myTransform->SetPosition(Lerp(myTransform->Position(), TargetPoint(), lerpSpeed * Time::Delta()));
}

Vec3 WorldHUDPositioner::TargetPoint() const {
    const Vec3 camera = camTransform->Position();
    const Vec3 abovePlayer = Flat(playerTransform->Position()) + kUp * camera.y;
    const Vec3 anchor = initialPosition + kForward * zOffset;
    const Vec3 point = abovePlayer - Normalized(abovePlayer - anchor) * distance;
    if (glm::distance(camera, point) >= minDistanceCamera) return point;
    // A point too close moves out along its line from the camera: with the default, one 10 units
    // away ends up 15 away.
    return camera + Normalized(point - camera) * minDistanceCamera;
}

}  // namespace zarv
