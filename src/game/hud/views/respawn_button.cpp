/*
 * A click moves the player's agent to the current level's spawn position before it sets the game
 * running, so play resumes with the creature in place.
 */
#include "game/hud/views/respawn_button.h"

namespace zarv {

void RespawnButton::Construct(PlayerController& player, ILevelSystem& levels, IGameStateBroker& broker) {
    playerController = player;
    levelSystem = levels;
    gameStateBroker = broker;
}

void RespawnButton::OnClickButton() {
    playerController->Agent().SetPosition(levelSystem->GetCurrentLevelSpawnPosition());
    gameStateBroker->SetGameRunning();
}

}  // namespace zarv
