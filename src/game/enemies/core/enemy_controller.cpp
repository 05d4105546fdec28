/*
 * Turns the grabs and releases of tentacles and bots into catches on an ordinary enemy. Both holds
 * are kept in the shared record, and each release goes through one check, so that the catch ends
 * only when nobody has the enemy any more.
 */
#include "game/enemies/core/enemy_controller.h"

#include "game/economy/stats/stat_manager.h"
#include "game/enemies/core/enemy_ui.h"

namespace zarv {

void EnemyController::Active(TentacleController& tentacle) {
    if (localData.isBotCaught) return;
    BeginCatch(tentacle);
    localData.ui->PowerPreviewActive();
    OnStartTakingDamage.Invoke();
}

void EnemyController::ActiveWithoutTentacle(IHunterBot& bot) {
    localData.ui->SpawnAndInit();
    localData.isBotCaught = true;
    StartCounting(bot);
    OnStartTakingDamage.Invoke();
}

void EnemyController::Inactive() {
    localData.tentacle = nullptr;
    ReleaseUnlessHeld();
}

void EnemyController::InactiveWithoutTentacle() {
    localData.isBotCaught = false;
    ReleaseUnlessHeld();
}

void EnemyController::ReleaseUnlessHeld() {
    // The caller clears its own hold first; what is left is the other's, and then the catch runs
    // on.
    if (IsUnderAttack()) return;
    EndCatch();
    const EnemyState state = localData.CurrentState();
    // A request for `Idle` would leave `Eat` and kill the haul halfway.
    if (state != EnemyState::Dead && state != EnemyState::Eat) localData.SetState(EnemyState::Idle);
}

std::unique_ptr<BaseEnemyStateHandler> EnemyController::CreateStateHandler() {
    return std::make_unique<EnemyStateHandler>(localData);
}

double EnemyController::IncomeFactor(CurrencyType currency) const {
    const bool isCoralSea = GetConfig().enemyArea == EnemyArea::CoralSea;
    // Only the area's own bone is multiplied; any other currency keeps the factor 1.
    if (currency != (isCoralSea ? CurrencyType::c_fishbone : CurrencyType::c_deep_bone)) return 1;
    return StatManager::GetStatByName(isCoralSea ? StatName::Income : StatName::LavaIncome).Value();
}

}  // namespace zarv
