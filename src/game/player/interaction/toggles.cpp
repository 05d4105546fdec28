/*
 * Exposes both switches by name as operations and does the switching. Neither waits for anything,
 * so the answer is ready at once.
 */
#include "game/player/interaction/toggles.h"

#include "engine/scene/bound_call.h"

namespace zarv {

void InteractionToggle::DescribeOperations(Operations& operations) {
    operations("Activate", this, &InteractionToggle::Activate)("Inactivate", this, &InteractionToggle::Inactivate);
}

Task<bool> InteractionToggle::Switch(bool on) {
    // An unset collider is answered with false and is no error.
    if (!collider) co_return false;
    collider->SetEnabled(on);
    co_return true;
}

void CameraToggle::DescribeOperations(Operations& operations) {
    operations("Activate", this, &CameraToggle::Activate)("Inactivate", this, &CameraToggle::Inactivate);
}

Task<bool> CameraToggle::Switch(bool on) {
    constexpr int kAboveEveryOtherCamera = 99;
    if (!vCamera) co_return false;
    // Switching off sets 0, not the priority that the camera had before.
    vCamera->SetPriority(on ? kAboveEveryOtherCamera : 0);
    co_return true;
}

}  // namespace zarv
