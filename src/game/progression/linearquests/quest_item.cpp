/*
 * Runs the life of one quest, from start through progress to a single completion. Subclasses
 * report numbers through UpdateQuest, or through DelayedUpdate for a goal met early; both tell
 * listeners through events.
 */
#include "game/progression/linearquests/quest_item.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "game/app/widgets/collection_updater.h"
#include "game/player/controller/player_controller.h"

namespace zarv::Tolmar::Engine::LinearQuests {
namespace {

/// Long enough to read the quest before it goes.
constexpr double kAlreadyDoneSeconds = 4.1;

}  // namespace

void QuestItem::Describe(Fields& fields) {
    fields("icon", icon)("title", title)("description", description);
}

void QuestItem::Construct(CollectionUpdater& updater) {
    collectionUpdater = updater;
}

// Clears completed before OnQuestStarted, since that hook may already report progress. If it
// reaches the target through UpdateQuest, OnQuestComplete goes out before OnQuestStart;
// DelayedUpdate puts completion off.
void QuestItem::StartQuest(float startProgress) {
    completed = false;
    progress = startProgress;
    OnQuestStarted(startProgress);
    OnQuestStart.Invoke(*this);
    OnLQuestStarted.Invoke(*this);
}

void QuestItem::UpdateQuest(float target, float value) {
    initial = target;
    if (target < 0) throw ArgumentError("A quest's target cannot be negative");
    // The check above keeps the bounds in order, as std::clamp requires. Target 5 with value 7
    // gives progress 5 and completes; target 0 completes at once.
    progress = std::clamp(value, 0.f, target);
    OnQuestUpdate.Invoke(*this);
    if (progress >= initial) CompleteQuest();
}

void QuestItem::CompleteQuest() {
    if (completed) return;
    // Set before the hook and the event, so a nested call returns early and rewards are not paid
    // twice.
    completed = true;
    OnQuestCompleted();
    OnQuestComplete.Invoke(*this);
    CollectReward();
}

void QuestItem::DelayedUpdate(float target, float value) {
    // A goal met before its turn shows as met while it is read, not as one still to do; it completes after the pause.
    if (target >= 0) {
        initial = target;
        progress = std::clamp(value, 0.f, target);
        OnQuestUpdate.Invoke(*this);
    }
    Run(UpdateLater(target, value));
}

Task<> QuestItem::UpdateLater(float target, float value) {
    co_await Delay(kAlreadyDoneSeconds, Clock::Scaled);
    UpdateQuest(target, value);
}

// Only the first reward flies, one icon per unit: a value of 5 makes five calls.
void QuestItem::CollectReward() {
    if (questSettings.rewards.empty() || !collectionUpdater) return;
    const CurrencyAmount& first = questSettings.rewards.front();
    const Vec3 from = PlayerController::GetPlayerPosition();
    for (int i = 0; i < first.currencyValue; ++i)
        collectionUpdater->CollectWithAnimation(from, true, first.currencyType);
}

void HintableQuestItem::HintStarted() {
    OnHintStarted.Invoke();
    HintQuestItem::OnHintQuestItem.Invoke(Hint());
}

}  // namespace zarv::Tolmar::Engine::LinearQuests
