/*
 * Leads the player along a line to one target per stage. A subclass's Listen() ties one event to
 * Draw() and another to ClearDraw(), and the base class handles the pause, the target's position
 * and the clearing. The two flags only ever go from false to true, so a cleared drawer is spent
 * for the rest of its life. All the stages work on the line drawer they are handed, which is why
 * the order of one stage's end and the next one's start matters.
 */
#include "game/progression/tutorial/tutorial_drawers.h"

#include "game/app/events/quest_events.h"
#include "game/app/events/tutorial_events.h"
#include "game/player/controller/player_controller.h"
#include "game/player/stomach/sell_action.h"
#include "game/progression/tutorial/tutorial_stages.h"

namespace zarv {

namespace {

/// Also lets the stage before clear the shared line first, when both answer the same event.
constexpr double kDrawPauseSeconds = 0.5;

}  // namespace

// When the stage is not due, Listen() is skipped and nothing calls Draw(). didDrawCalled then
// stays false, which keeps the trigger volume idle too.
void TutorialDrawer::Construct(ITwoPointLineDrawer& lineDrawer) {
    drawer = lineDrawer;
    if (!CanInitialize()) return;
    SetPositionToTargetPoint();
    Listen();
}

bool TutorialDrawer::CanInitialize() const {
    return IsTutorialv2Running();
}

void TutorialDrawer::SetPositionToTargetPoint() {
    if (targetPoint) GetTransform().SetPosition(targetPoint->Position());
}

Task<> TutorialDrawer::DrawAfterPause() {
    if (didDrawCalled) co_return;
    co_await Delay(kDrawPauseSeconds, Clock::Scaled);
    // The stage may have ended during the pause. Drawing now would leave a line that this drawer
    // could no longer take down, since ClearDraw() works only once.
    if (didClear) co_return;
    didDrawCalled = true;
    // The tutorial may have moved the first quest giver since the level was loaded.
    SetPositionToTargetPoint();
    drawer->SetPoints(PlayerController::GetPlayerTransform(), GetTransform());
    drawer->Show();
}

void TutorialDrawer::ClearDraw() {
    // Later calls leave here. Without this, a second ending event would hide the line that the
    // next stage has drawn by then.
    if (std::exchange(didClear, true)) return;
    drawer->Hide();
    drawer->Clear();
}

void TutorialDrawer::OnTriggerStay(Collider& other) {
    // A line must have been drawn first, or a player already standing in the volume would use up
    // the stage before it began.
    if (didDrawCalled && other.Find<SellAction>()) ClearDraw();
}

bool TutorialDrawer::IsAccepted(const Quest& quest, QuestNameLibrary name) {
    return quest->name == name && (quest->state == QuestState::Null || quest->state == QuestState::Ongoing);
}

void GoFirstFishAreaDrawer::Listen() {
    EventManager::Tutorial::OnStartMove.Add(this, [this] { Draw(); });
}

void GoBaseDrawer::Listen() {
    EventManager::Tutorial::GoBase.Add(this, [this] { Draw(); });
    EventManager::Tutorial::OnInBase.Add(this, [this] { ClearDraw(); });
}

void GoQuestAbyssDrawer::Listen() {
    // GoBaseDrawer clears its line at once on this same event, while this one appears half a
    // second later.
    EventManager::Tutorial::OnInBase.Add(this, [this] { Draw(); });
    EventManager::Quest::OnQuestAdded.Add(this, [this](const Quest& quest) {
        if (IsAccepted(quest, QuestNameLibrary::Abyss)) ClearDraw();
    });
}

void QuestDrawer::Describe(Fields& fields) {
    TutorialDrawer::Describe(fields);
    fields("questName", questName);
}

bool QuestDrawer::CanInitialize() const {
    return TutorialDrawer::CanInitialize() && questName != QuestNameLibrary::Null;
}

void GoQuestAcceptDrawer::Describe(Fields& fields) {
    QuestDrawer::Describe(fields);
    fields("waitQuestCompleted", waitQuestCompleted);
}

bool GoQuestAcceptDrawer::CanInitialize() const {
    return QuestDrawer::CanInitialize() && waitQuestCompleted != QuestNameLibrary::Null;
}

void GoQuestAcceptDrawer::Listen() {
    EventManager::Quest::OnQuestRemoved.Add(this, [this](const Quest& quest) {
        // Goes by the name alone, whatever state the quest was removed in.
        if (quest->name == waitQuestCompleted) Draw();
    });
    EventManager::Quest::OnQuestAdded.Add(this, [this](const Quest& quest) {
        if (IsAccepted(quest, questName)) ClearDraw();
    });
}

void GoQuestAreaDrawer::Listen() {
    EventManager::Quest::OnQuestAdded.Add(this, [this](const Quest& quest) {
        if (IsAccepted(quest, questName)) Draw();
    });
    EventManager::Quest::OnQuestNeedCollected.Add(this, [this](const Quest& quest) {
        if (quest->name == questName) ClearDraw();
    });
}

void GoQuestCompleteDrawer::Listen() {
    EventManager::Quest::OnQuestNeedCollected.Add(this, [this](const Quest& quest) {
        // GoQuestAreaDrawer clears on this event as well, so for the same quest its line goes
        // first and this one follows after the pause.
        if (quest->name == questName && quest->state == QuestState::NeedCollected) Draw();
    });
    EventManager::Quest::OnQuestRemoved.Add(this, [this](const Quest& quest) {
        if (quest->name == questName && quest->state == QuestState::Completed) ClearDraw();
    });
}

}  // namespace zarv
