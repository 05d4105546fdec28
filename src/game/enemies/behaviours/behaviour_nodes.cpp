#include "game/enemies/behaviours/behaviour_nodes.h"

#include "engine/core/random.h"
#include "game/app/state/game_system.h"
#include "game/player/controller/player_controller.h"

namespace zarv {

COIsGameState::COIsGameState(GameState state) : COIf([state] { return *GameSystem::currentState == state; }) {}

COIsPlayerInRange::COIsPlayerInRange(Ref<EnemyAgent> enemyAgent, float range)
    : COIf([=] {
          return FlatDistance(enemyAgent->GetAgentPosition(), PlayerController::GetPlayerPosition()) <= range;
      }) {}

COGetRandomPointAroundPlayer::COGetRandomPointAroundPlayer(float minRange, float maxRange,
                                                           std::function<void(Vec3)> onRandomPoint)
    : minRange(minRange), maxRange(maxRange) {
    if (onRandomPoint) OnRandomPointSet.Add(this, std::move(onRandomPoint));
}

void COGetRandomPointAroundPlayer::Perform() {
    constexpr float kAbovePlayer = 0.5f;
    const Vec2 direction = Random::InsideUnitCircle();
    const Vec2 offset = direction * Random::Range(minRange, maxRange);
    position = PlayerController::GetAgentPosition() + Vec3(offset.x, kAbovePlayer, offset.y);
    OnRandomPointSet.Invoke(position);
}

}  // namespace zarv
