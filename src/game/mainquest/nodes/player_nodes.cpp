/*
 * Two steps for a scripted scene: one warps the player's navigation agent to the start point of
 * the current level, the other waits until the player is in position and the game is running.
 */
#include "game/mainquest/nodes/player_nodes.h"

#include "game/app/state/game_system.h"
#include "game/framework/project_properties.h"

namespace zarv {

void WarpPlayerLevel1SpawnPosition::Construct(ILevelSystem& levels, PlayerController& player) {
    levelSystem = levels;
    playerController = player;
}

void WarpPlayerLevel1SpawnPosition::Perform() {
    const Vec3 start = levelSystem->GetCurrentLevel()->level->playerStartPosition->Position();
    playerController->Agent().Require<NavigationAgent>().Warp(start);
}

bool WaitUntilPlayerInControl::Condition() {
    return GlobalProjectProperties::PlayerReadyAndInPosition() && *GameSystem::currentState == GameState::Running;
}

}  // namespace zarv
