/*
 * Supplies the boss's own idle, eat and death steps to the shared enemy state machine. Eating
 * either hands over to the tentacle tween or, with no tentacle, goes straight to Dead(); the death
 * routine then pays out, reports the hunt and returns the boss to its pool.
 */
#include "game/enemies/bosses/boss_states.h"

#include "game/app/events/boss_hunt_events.h"
#include "game/economy/effects/vfx_manager.h"
#include "game/enemies/core/enemy_agent.h"

namespace zarv {

BossStateHandler::BossStateHandler(EnemyLocalData& data) : BaseEnemyStateHandler(data) {
    CreateStates<BossIdleState, BossDeadState, BossFreezeState, BossEatState>();
}

void BossIdleState::OnEnter() {
    if (!_localData.isQuestEnemyFromStart) _localData.controller->SetCatchable(true);
}

Task<> BossEatState::Routine(CancellationToken token) {
    co_await NextFrame(token);
    _localData.agent->Stop();
    if (_localData.tentacle) {
        TentacleEatPointMoveTween();
        co_return;
    }
    _localData.deadByBot = _localData.isBotCaught;
    _localData.controller->Dead();
}

Task<> BossDeadState::Routine(CancellationToken token) {
    co_await NextFrame(token);
    const EnemyConfigs& kind = *_localData.configs;
    LeaveRemains();
    VFXManager::PlayEffectWithName("LevelUp", _localData.fishCenter->Position(), _localData.fishCenter->Rotation());
    PayOut("Boss", static_cast<float>(kind.specialConfigs.expValue), true);
    EventManager::BossHunt::OnHuntCompleted.Invoke(kind.bossHuntType);
    // Follows the effect and the payout, which still need the boss's position and the data of this
    // life.
    _localData.ReturnToPool();
    _localData.spawner = nullptr;
}

}  // namespace zarv
