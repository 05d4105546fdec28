/*
 * Runs the shared life cycle of pooled enemies: one-time wiring in Init, then a reset for each new
 * life through Spawned, ReloadEnemy and ResetEnemy. The parts share localData, which holds the
 * spawner, the catcher, the drops and the flags that say who has hold of the enemy. Catching goes
 * through BeginCatch or StartCounting and ends in EndCatch, which drive the bar and the graphic
 * together. Drops are rebuilt from the config whenever income is reloaded, unless they are
 * disabled.
 */
#include "game/enemies/core/base_enemy_controller.h"

#include "engine/tween/tween.h"
#include "game/economy/effects/vfx_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/enemies/core/enemy_agent.h"
#include "game/enemies/core/enemy_graphic.h"
#include "game/enemies/core/enemy_quest.h"
#include "game/enemies/core/enemy_ui.h"
#include "game/player/tentacles/tentacle_controller.h"

namespace zarv {

void BaseEnemyController::Describe(Fields& fields) {
    fields("localData", localData)("bodyPoint", bodyPoint);
}

void BaseEnemyController::Init() {
    // The state handler doubles as the mark that wiring is done. OnCreate, Spawned and ReloadEnemy
    // all call Init, so whichever comes first does the work and the others return here.
    if (stateHandler) return;
    stateHandler = CreateStateHandler();
    // Taken once, before a catch can shrink the enemy; ResetEnemy restores this scale.
    restingScale = GetTransform().LocalScale();
    localData.controller = this;
    localData.ui->Initialise(localData, enemyEvents);
    localData.graphic->Initialise(localData);
    localData.quest->Initialise(localData);
}

// A pooled object is enabled again for a new life, so its drops pick up the current income factors
// here.
void BaseEnemyController::OnEnable() {
    ReloadIncomeData();
}

void BaseEnemyController::OnDestroy() {
    if (stateHandler) stateHandler->Dispose();
}

void BaseEnemyController::Spawned(Ref<ISpawner> spawner) {
    Init();
    // Set before ReloadEnemy, because ResetEnemy parents the enemy to this spawner's transform.
    localData.spawner = spawner;
    // A life that streaming cut short may have left the bar part empty.
    localData.ui->PoolReset();
    ReloadEnemy(true);
    localData.quest->ClearQuests();
    localData.agent->Initialise(spawner);
}

void BaseEnemyController::ReloadEnemy(bool reloadStateMachine) {
    Init();
    ResetEnemy(false);
    // An enemy that belongs to a quest from the start keeps its agent and its catchable flag as
    // they are.
    if (!localData.isQuestEnemyFromStart) {
        localData.agent->SetEnable(true);
        isCatchable = true;
    }
    if (reloadStateMachine) {
        stateHandler->Initialise();
    } else {
        localData.SetState(EnemyState::Idle);
    }
}

void BaseEnemyController::ResetEnemy(bool checkParent) {
    isActive = true;
    // Clearing the tentacle and the bot flag together is what makes IsUnderAttack false again.
    localData.tentacle = nullptr;
    localData.isAlive = true;
    localData.isBotCaught = false;
    localData.deadByBot = false;

    Transform* home = localData.spawner ? &localData.spawner->GetTransform() : nullptr;
    // Without a spawner, home is null and the enemy is moved to the scene's root. The early return
    // skips the scale as well as the move.
    if (checkParent && GetTransform().Parent() == home) return;
    GetTransform().SetParent(home);
    // Being hauled in shrinks it.
    GetTransform().SetLocalScale(restingScale);
}

void BaseEnemyController::AddQuest(std::shared_ptr<QuestDetails> quest) {
    localData.quest->AddQuest(std::move(quest));
}

void BaseEnemyController::RemoveQuest(std::shared_ptr<QuestDetails> quest) {
    localData.quest->RemoveQuest(quest);
}

Ref<IAddressableLoader> BaseEnemyController::AreaLoader() const {
    // Searches upward from the spawner, not from the enemy, so the answer does not depend on where
    // the enemy itself is parented.
    return localData.spawner ? localData.spawner->GetTransform().FindInParents<IAddressableLoader>() : nullptr;
}

float BaseEnemyController::GetSpeed() const {
    return localData.agent->GetAgentSpeed();
}

bool BaseEnemyController::BeginCatch(TentacleController& tentacle) {
    localData.ui->SpawnAndInit();
    // Set before the level test, so IsTentacleCaught is true after a refused catch too. A player
    // at level 3 is refused by a level 4 enemy; equal levels pass.
    localData.tentacle = tentacle;
    if (ExperienceManager::GetCurrentLevel() < GetLevel()) {
        localData.graphic->TryCaught();
        return false;
    }
    StartCounting(nullptr);
    return true;
}

// A null bot means that a tentacle is the catcher.
void BaseEnemyController::StartCounting(Ref<IHunterBot> bot) {
    localData.ui->Caught(bot);
    localData.graphic->Caught();
}

void BaseEnemyController::EndCatch() {
    localData.ui->Release();
    localData.graphic->Release();
    // Raised last, so listeners find the bar and the graphic already released.
    OnStopTakingDamage.Invoke();
}

void BaseEnemyController::TakeDamage(double damage) {
    constexpr float kHitHeight = 0.5f;
    VFXManager::PlayEffectWithName("Hit", Position() + kUp * kHitHeight, kNoRotation);
    localData.ui->ReduceDuration(damage);
}

std::optional<ClawsTargetKind> BaseEnemyController::ClawsKind() const {
    // The config accessors dereference this pointer, so an enemy without configs reports no kind
    // instead.
    if (!localData.configs) return std::nullopt;
    const EnemyConfigs& config = GetConfig();
    return ClawsTargetKind{.type = config.enemyType,
                           .area = config.enemyArea,
                           .catchingType = config.enemyCatchingType,
                           .isFlying = config.isFlyEnemy};
}

void BaseEnemyController::EnableDrops() {
    // Cleared first, or ReloadIncomeData would return early and leave the drops empty.
    localData.isDropsDisabled = false;
    ReloadIncomeData();
}

void BaseEnemyController::DisableDrops() {
    localData.isDropsDisabled = true;
    localData.drops.clear();
}

void BaseEnemyController::ReloadIncomeData() {
    if (localData.isDropsDisabled) return;
    // Starts from the config's values each time, so factors do not pile up: a drop of 10 with a
    // factor of 1.5 is 15 after one reload and still 15 after the next. It also replaces a list
    // that other code has put into drops.
    localData.drops = GetConfig().specialConfigs.dropList;
    for (CurrencyAmount& drop : localData.drops) drop.currencyValue *= IncomeFactor(drop.currencyType);
    localData.ui->UpdateCurrencyUI();
}

void BaseEnemyController::CloseCurrencyUI() {
    localData.ui->CloseEnemyCurrencyUI();
}

void BaseEnemyController::ReportLeavingArea() {
    if (localData.spawner) localData.spawner->AddEnemyOutside(*this);
}

Task<> BaseEnemyController::DOLookAt(Vec3 point, float seconds, CancellationToken token) {
    return tween::LookAt(GetTransform(), point, seconds).Wait(std::move(token));
}

Task<> BaseEnemyController::DOPunchScale(Vec3 punch, float seconds, int vibrato, CancellationToken token) {
    return tween::PunchScale(GetTransform(), punch, seconds, vibrato).Wait(std::move(token));
}

}  // namespace zarv
