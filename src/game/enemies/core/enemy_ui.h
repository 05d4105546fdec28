#pragma once

#include "engine/core/static.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/world_label.h"
#include "game/enemies/core/enemy_events.h"
#include "game/enemies/core/enemy_local_data.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

class EnemyUIPool;

/// The catch bar: an enemy's health, in seconds of catching. It runs down while the enemy is held, and at zero the
/// enemy is eaten. Its view is borrowed from a pool only while there is something to show.
class EnemyUI : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("uiParent", uiParent); }
    void OnFixedUpdate() override;
    void OnDestroy() override { SetCatchingMultiplier(0); }

    void Initialise(EnemyLocalData& data, EnemyEvents& events);
    /// Makes sure of a view, and fills it with everything hidden.
    void SpawnAndInit();
    /// Starts counting, for a bot or else for a tentacle.
    void Caught(Ref<IHunterBot> bot);
    /// Shows or hides the label that says the player's level is too low.
    void TryCaught(bool show);
    /// Refills, if the kind does; otherwise the bar runs on without a catcher.
    void Release();
    /// Only a release refills what damage has taken.
    void ReduceDuration(double damage);
    void ResetCatchingFishDuration() { remainingFishCatchingDuration = initialFishCatchingDuration; }
    /// Also hands the view back.
    void OnCatchingReset();
    void PoolReset();

    /// The seconds that the player would need, before the kind's minimum.
    float CalculateDuration() const;
    float GetCalculatingCatchDuration(bool isPlayer) const;
    float GetRemainingCatchingFishDurationAsPercent() const { return Fill() * 100; }

    void UpdateCurrencyUI();
    void PowerPreviewActive();
    /// For good: the bar shows neither drops nor level again.
    void CloseEnemyCurrencyUI();

private:
    /// The bars of the whole game that are running down. Every bar is asked in every fixed step, and mostly none runs:
    /// then none need be fetched from memory to tell.
    static inline Static<int> runningBars;

    float Fill() const { return Clamp01(remainingFishCatchingDuration / initialFishCatchingDuration); }
    bool IsCounting() const { return catchingMultiplier > 0; }
    /// Keeps `runningBars` to the bars that are counting.
    void SetCatchingMultiplier(float multiplier);
    /// Tweens the remaining time, keeping the view up to date.
    Tween TweenRemaining(float target, float seconds);
    void KillTweens();
    void ShowBar();
    /// How the bar competes with the other labels on the screen: held first, then reached for, then merely hurt.
    void Rank(LabelImportance importance);
    void UpdateView();
    void CompleteIfEmpty();
    void DespawnUI();

    Ref<Transform> uiParent;
    Ref<EnemyUIPool> uiPool;
    float remainingFishCatchingDuration = 0;
    float initialFishCatchingDuration = 0;
    /// The seconds of the bar that one second of catching removes.
    float catchingMultiplier = 0;
    bool isCrabBoss = false;
    Ref<IHunterBot> catchingBot;
    Ref<EnemyLocalData> localData;
    EnemyEvents* enemyEvents = nullptr;
    Tween resetPercentageTween;
    Tween reduceDurationTween;
    Tween delayedDespawnTween;
};

}  // namespace zarv
