/*
 * Adds the boss's own steps to the shared enemy life cycle: what happens when a tentacle or a bot
 * takes hold, when the tentacle lets go, and when it dies, which is reported to analytics before
 * the boss hunt hears of it.
 */
#include "game/enemies/bosses/boss_controller.h"

#include "engine/core/numbers.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/boss_hunt_events.h"
#include "game/economy/stats/stat_manager.h"
#include "game/enemies/bosses/boss_states.h"
#include "game/enemies/core/enemy_ui.h"

namespace zarv {

void BossController::Active(TentacleController& tentacle) {
    // A catch that does not begin is not reported, nor is one of a boss without the Fighter
    // reaction.
    if (BeginCatch(tentacle) && HasReactionType(EnemyReactionType::Fighter)) {
        RAnalytics::Enemy::BossEngaged(GetConfig().bossType);
    }
}

void BossController::Inactive() {
    localData.tentacle = nullptr;
    EndCatch();
}

void BossController::ActiveWithoutTentacle(IHunterBot&) {
    localData.ui->SpawnAndInit();
    StartCounting(nullptr);
}

void BossController::Dead() {
    BaseEnemyController::Dead();
    RAnalytics::Enemy::BossKilled(GetConfig().bossType, Saturate<int>(localData.ui->CalculateDuration()));
    EventManager::BossHunt::OnBossDead.Invoke();
}

std::unique_ptr<BaseEnemyStateHandler> BossController::CreateStateHandler() {
    return std::make_unique<BossStateHandler>(localData);
}

double BossController::IncomeFactor(CurrencyType currency) const {
    // An income stat of 25 gives a factor of 1.25; other currencies keep 1.
    return currency == CurrencyType::c_fishbone ? StatManager::GetStatByName(StatName::Income).Value() / 100 + 1 : 1;
}

}  // namespace zarv
