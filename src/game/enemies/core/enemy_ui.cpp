/*
 * Keeps an enemy's health as seconds of catching left, and shows it on a view borrowed from a
 * pool. While a catcher holds on, the fixed step takes time off; a release or a hit from damage
 * changes the same number through a tween instead. Both ways end in `CompleteIfEmpty`, which hands
 * back the view and moves the enemy to its Eat state. The logic works without a view, so most
 * steps that touch one test for it first. `Initialise` has to come before the rest, since it
 * supplies the kind's data and the full length of the bar.
 */
#include "game/enemies/core/enemy_ui.h"

#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"
#include "game/economy/stats/stat_manager.h"
#include "game/economy/temperature/temperature_manager.h"
#include "game/enemies/bosses/boss_hunt_manager.h"
#include "game/enemies/core/enemy_quest.h"
#include "game/enemies/core/enemy_ui_pool.h"
#include "game/enemies/pooling/pool_factory.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

namespace {

/// The catching speed at which a catch takes the kind's base duration.
constexpr double kReferenceSpeed = 16;
constexpr float kDamageSeconds = 0.25f;
constexpr float kShownAfterDamageSeconds = 3;
/// A bar with this much left moves too slowly to read in whole per cent.
constexpr float kLongCatchSeconds = 50;

double StatInThisWater(StatName stat) {
    return StatManager::GetStatByName(stat).Value() * TemperatureManager::StatFactor();
}

}  // namespace

void EnemyUI::Initialise(EnemyLocalData& data, EnemyEvents& events) {
    localData = data;
    enemyEvents = &events;
    // Must be above 0, since `Fill` divides by it.
    initialFishCatchingDuration = data.configs->specialConfigs.caughtDuration;
    remainingFishCatchingDuration = initialFishCatchingDuration;
    uiParent->GetObject().SetActive(false);
}

float EnemyUI::CalculateDuration() const {
    double seconds = initialFishCatchingDuration;
    switch (localData->configs->enemyCatchingType) {
        case EnemyCatchingType::Standard:
            // The speed is measured against the reference: a base of 4 seconds takes 2 at an
            // effective speed of 32, and 8 at a speed of 8.
            seconds = seconds * kReferenceSpeed / StatInThisWater(StatName::CatchingSpeed);
            break;
        // These two stats are plain divisors with no reference speed, so a stat of 2 halves the
        // base duration.
        case EnemyCatchingType::DroneCatchingSpeed: seconds /= StatInThisWater(StatName::DroneCatchingSpeed); break;
        case EnemyCatchingType::GhostCatchingSpeed: seconds /= StatInThisWater(StatName::GhostCatchingSpeed); break;
        case EnemyCatchingType::Brumaloth:
            // The hunt's Caught upgrade weakens its boss; without a hunt the boss keeps its base duration.
            seconds = BossHuntManager::GetBossStats(BossHuntTypes::Brumaloth, BossHuntUpgradeTypes::Caught,
                                                    static_cast<float>(seconds));
            break;
    }
    return static_cast<float>(seconds);
}

// A bot's speed replaces the player's stats whatever the catching type, so `catchingBot` must be
// set before this is asked for a bot. The kind's minimum holds for both catchers.
float EnemyUI::GetCalculatingCatchDuration(bool isPlayer) const {
    const float seconds =
        isPlayer ? CalculateDuration()
                 : static_cast<float>(initialFishCatchingDuration * kReferenceSpeed / catchingBot->HunterSpeed());
    return std::max(seconds, localData->configs->minCatchDuration);
}

void EnemyUI::SpawnAndInit() {
    // A view that is already out is used again, so a fresh catch or hit only refills it.
    if (!uiPool) {
        Object* view = PoolFactory::Spawn(PoolEnum::EnemyUI, uiParent.Get());
        if (!view) return;
        uiParent->GetObject().SetActive(true);
        view->GetTransform().SetLocalPose(Vec3(0), kNoRotation);
        view->GetTransform().SetLocalScale(Vec3(1));
        uiPool = view->Require<EnemyUIPool>();
    }
    const EnemyConfigs& kind = *localData->configs;
    uiPool->SetLevel(kind.enemyLevel + 1);
    UpdateCurrencyUI();
    // A pooled view may still have panels open from its last user. `ShowBar` opens the ones that
    // are wanted, so it has to come after this.
    uiPool->CloseAll();
    uiPool->InitializePowerPreview(kind.isPowerReviewEnemy, CalculateDuration(), kind.enemyReactionType);
    Rank(IsCounting() ? LabelImportance::Caught : LabelImportance::Rest);
}

void EnemyUI::Rank(LabelImportance importance) {
    if (!uiPool) return;
    if (auto* label = uiPool->GetObject().Find<WorldLabel>()) label->SetImportance(importance);
}

void EnemyUI::Caught(Ref<IHunterBot> bot) {
    // Set first, because the duration for a bot is worked out from its speed.
    catchingBot = bot;
    // A refill or a hit still in progress would go on writing the remaining time while the fixed
    // step lowers it.
    KillTweens();
    const float seconds =
        localData->configs->isUneffectedByTime ? remainingFishCatchingDuration : GetCalculatingCatchDuration(!bot);
    // With a full bar of 10 seconds and a catch that should take 5, the multiplier is 2: a full
    // bar is gone in 5 seconds, and a half-empty one in 2.5.
    SetCatchingMultiplier(std::max(0.f, initialFishCatchingDuration / seconds));
    ShowBar();
    Rank(LabelImportance::Caught);
}

void EnemyUI::TryCaught(bool show) {
    if (!uiPool) return;
    uiPool->ShowLowLevel(show);
    // A bar that is being caught keeps its higher rank, whatever the low level label does.
    if (!IsCounting()) Rank(show ? LabelImportance::Reached : LabelImportance::Rest);
}

// Adds the new counting state less the old one, each as 0 or 1: going from 0 to 2 adds a bar, 2 to
// 3 changes nothing, and 2 to 0 takes one away. The old state is read from `catchingMultiplier`,
// so the count has to be settled before the field is written.
void EnemyUI::SetCatchingMultiplier(float multiplier) {
    *runningBars += static_cast<int>(multiplier > 0) - static_cast<int>(IsCounting());
    catchingMultiplier = multiplier;
}

void EnemyUI::OnFixedUpdate() {
    if (*runningBars == 0 || !IsCounting()) return;
    remainingFishCatchingDuration -= catchingMultiplier * Time::FixedStep();
    UpdateView();
    CompleteIfEmpty();
}

void EnemyUI::Release() {
    const EnemyConfigs& kind = *localData->configs;
    if (kind.regenType == RegenType::None) return;
    SetCatchingMultiplier(0);
    Rank(LabelImportance::Rest);
    resetPercentageTween.Kill();
    // The refill takes `caughtReset` seconds however much is missing, and the view stays until it
    // is full.
    resetPercentageTween =
        TweenRemaining(initialFishCatchingDuration, kind.caughtReset).OnComplete([this] { OnCatchingReset(); });
}

void EnemyUI::OnCatchingReset() {
    DespawnUI();
    ResetCatchingFishDuration();
}

void EnemyUI::ReduceDuration(double damage) {
    const float left = std::max(static_cast<float>(remainingFishCatchingDuration - damage), 0.f);
    // While the bar counts, the next fixed step redraws it and tests for zero, so lowering the
    // number is enough. A tween here would write over what the catch takes off.
    if (IsCounting()) {
        remainingFishCatchingDuration = left;
        return;
    }
    // The timer of an earlier hit would otherwise take the view away while this one is being
    // shown.
    delayedDespawnTween.Kill();
    reduceDurationTween.Kill();
    reduceDurationTween =
        TweenRemaining(left, kDamageSeconds)
            .OnStart([this] {
                SpawnAndInit();
                ShowBar();
            })
            .OnUpdate([this] { CompleteIfEmpty(); })
            .OnComplete([this] {
                delayedDespawnTween =
                    tween::DelayedCall(this, kShownAfterDamageSeconds, [this] { DespawnUI(); }).Unscaled();
            });
}

void EnemyUI::PoolReset() {
    // Goes first, so that no tween writes to the bar after it has been reset for its next use.
    KillTweens();
    OnCatchingReset();
    SetCatchingMultiplier(0);
    catchingBot = nullptr;
}

void EnemyUI::UpdateCurrencyUI() {
    if (uiPool) uiPool->UpdateCurrencyUI(localData->drops, localData->quest->GetQuestDrops());
}

void EnemyUI::PowerPreviewActive() {
    if (uiPool) uiPool->PowerPreviewActive();
}

void EnemyUI::CloseEnemyCurrencyUI() {
    isCrabBoss = true;
    if (uiPool) uiPool->HideCurrencies();
}

Tween EnemyUI::TweenRemaining(float target, float seconds) {
    const auto setRemaining = [this](float value) {
        remainingFishCatchingDuration = value;
        UpdateView();
    };
    return tween::Value(this, remainingFishCatchingDuration, target, seconds, setRemaining).Ease(Ease::Linear);
}

void EnemyUI::KillTweens() {
    resetPercentageTween.Kill();
    reduceDurationTween.Kill();
    delayedDespawnTween.Kill();
}

void EnemyUI::ShowBar() {
    if (!uiPool) return;
    uiPool->ShowHealth();
    isCrabBoss ? uiPool->HideCurrencies() : uiPool->ShowPrize(!localData->isDropsDisabled);
}

void EnemyUI::UpdateView() {
    if (!uiPool) return;
    const float percent = GetRemainingCatchingFishDurationAsPercent();
    // Rounding up keeps a bar that still has time from reading 0: 0.3 per cent is shown as 1. The
    // test is on the time left, so a long bar changes to whole numbers once it falls below 50
    // seconds.
    const std::string number = remainingFishCatchingDuration >= kLongCatchSeconds
                                   ? ToCurrencyFormat(percent, 1, 0)
                                   : std::to_string(static_cast<int>(std::ceil(percent)));
    uiPool->UpdateHealthBar(Fill());
    uiPool->SetPercentText("<size=1.25>%</size>" + number);
    // Sent only while there is a view, because of the return at the top.
    enemyEvents->OnEnemyHealthChanged.Invoke(Fill());
}

void EnemyUI::CompleteIfEmpty() {
    if (remainingFishCatchingDuration > 0) return;
    // Counting stops before the state changes, so the next fixed step can't finish the same bar
    // again.
    SetCatchingMultiplier(0);
    reduceDurationTween.Kill();
    DespawnUI();
    if (catchingBot) localData->tentacle = nullptr;
    localData->SetState(EnemyState::Eat);
}

void EnemyUI::DespawnUI() {
    if (!uiPool) return;
    // The copy goes back looking full, so its next user doesn't start with this enemy's last
    // reading.
    uiPool->UpdateHealthBar(1);
    uiPool->SetPercentText("%100");
    // `uiPool` is emptied as the view is given up, so a second call returns early and the next
    // `SpawnAndInit` borrows a new one.
    ObjectPool::Despawn(std::exchange(uiPool, nullptr)->GetObject());
    uiParent->GetObject().SetActive(false);
}

}  // namespace zarv
