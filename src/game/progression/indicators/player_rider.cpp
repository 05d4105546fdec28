/*
 * Copies only the position at each late update, leaving the rotation alone.
 */
#include "game/progression/indicators/player_rider.h"

#include "game/player/controller/player_controller.h"

namespace zarv {

void PlayerRider::OnLateUpdate() {
    GetTransform().SetPosition(PlayerController::GetPlayerPosition());
}

}  // namespace zarv
