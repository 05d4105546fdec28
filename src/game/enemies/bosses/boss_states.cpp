#include "game/enemies/bosses/boss_states.h"

#include "game/app/events/boss_hunt_events.h"
#include "game/economy/effects/vfx_manager.h"
#include "game/enemies/core/enemy_agent.h"

namespace zarv {

BossStateHandler::BossStateHandler(EnemyLocalData& data) : BaseEnemyStateHandler(data) {
    CreateStates<BossIdleState, BossDeadState, BossFreezeState, BossEatState>();
}

void BossIdleState::OnEnter() {
    if (!localData.isQuestEnemyFromStart) localData.controller->SetCatchable(true);
}

Task<> BossEatState::Routine(CancellationToken token) {
    co_await NextFrame(token);
    localData.agent->Stop();
    if (localData.tentacle) {
        TentacleEatPointMoveTween();
        co_return;
    }
    localData.deadByBot = localData.isBotCaught;
    localData.controller->Dead();
}

Task<> BossDeadState::Routine(CancellationToken token) {
    co_await NextFrame(token);
    const EnemyConfigs& kind = *localData.configs;
    LeaveRemains();
    VFXManager::PlayEffectWithName("LevelUp", localData.fishCenter->Position(), localData.fishCenter->Rotation());
    PayOut("Boss", static_cast<float>(kind.specialConfigs.expValue), true);
    EventManager::BossHunt::OnHuntCompleted.Invoke(kind.bossHuntType);
    localData.ReturnToPool();
    localData.spawner = nullptr;
}

}  // namespace zarv
