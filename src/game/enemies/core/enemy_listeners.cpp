/*
 * Small components that answer to enemies from outside their controller: two subscribe to events
 * when they start up, and the third shows a hint while the market level is below 2.
 */
#include "game/enemies/core/enemy_listeners.h"

#include "game/app/events/enemy_events.h"
#include "game/economy/market/black_market_manager.h"
#include "game/enemies/core/base_enemy_controller.h"

namespace zarv {

void EnemyHealthListener::OnCreate() {
    // With no enemy on or above it, the listener just never hears anything.
    if (auto* enemy = FindInParents<BaseEnemyController>()) {
        enemy->GetEnemyEvents().OnEnemyHealthChanged.Add(this, &EnemyHealthListener::OnEnemyHealthChanged);
    }
}

void EnemyDeadListenerKillSelf::OnStart() {
    EventManager::Enemy::OnEnemyDead.Add(this, [this](EnemyType type, bool) {
        if (type == targetEnemyType) Destroy(GetObject());
    });
}

void EnemyClawsNeedController::Show() {
    constexpr int kMarketLevelWithClaws = 2;
    if (BlackMarketManager::GetBlackMarketLevel() < kMarketLevelWithClaws) clawsNeedObject->SetActive(true);
}

}  // namespace zarv
