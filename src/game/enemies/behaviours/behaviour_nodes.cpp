/*
 * Implements leaves that finish within the frame: two conditions on the game state and the
 * player's distance, and one that draws a point near the player and hands it to its listeners.
 */
#include "game/enemies/behaviours/behaviour_nodes.h"

#include "engine/core/random.h"
#include "game/app/state/game_system.h"
#include "game/player/controller/player_controller.h"

namespace zarv {

COResult COIsGameState::RunAtOnce(const CancellationToken&) {
    return *GameSystem::currentState == state ? COResult::Succeed : COResult::Failed;
}

COResult COIsPlayerInRange::RunAtOnce(const CancellationToken&) {
    const float distance = FlatDistance(enemyAgent->GetAgentPosition(), PlayerController::GetPlayerPosition());
    return distance <= range ? COResult::Succeed : COResult::Failed;
}

COGetRandomPointAroundPlayer::COGetRandomPointAroundPlayer(float minRange, float maxRange,
                                                           std::function<void(Vec3)> onRandomPoint)
    : minRange(minRange), maxRange(maxRange) {
    // An empty std::function throws when called, so it is not added as a listener.
    if (onRandomPoint) OnRandomPointSet.Add(this, std::move(onRandomPoint));
}

void COGetRandomPointAroundPlayer::Perform() {
    constexpr float kAbovePlayer = 0.5f;
    const Vec2 direction = Random::InsideUnitCircle();
    // The direction may be shorter than 1, so the drawn radius is only an upper bound: radius 6
    // with a direction of length 0.5 lands 3 away, even when minRange is 4.
    const Vec2 offset = direction * Random::Range(minRange, maxRange);
    position = PlayerController::GetAgentPosition() + Vec3(offset.x, kAbovePlayer, offset.y);
    OnRandomPointSet.Invoke(position);
}

}  // namespace zarv
