/*
 * Hides objects during the second version of the tutorial and brings them back when one event
 * arrives. OnStart passes a gate, then calls Close and Listen; each subclass picks its event in
 * Listen, and the handler ends in Open. The didOpened flag joins the two ends: the first opening
 * sets it, and the delayed hide then does nothing.
 */
#include "game/progression/conditions/close_until.h"

#include "game/app/bridges/progress_flags.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/quest_events.h"
#include "game/app/events/tutorial_events.h"
#include "game/app/remote/remote_manager.h"

namespace zarv::inline GAME::inline BusinessLogic::inline CloseUntil {

namespace {

/// Lets the object start up before it is hidden.
constexpr float kHideDelaySeconds = 1;

}  // namespace

void CloseUntilForTutorial::OnStart() {
    if (!CanInitialize()) return;
    Close();
    Listen();
}

// This is more than a question: an object made for that tutorial is switched off here when the
// second version is inactive, and OnStart then returns without subscribing to anything.
bool CloseUntilForTutorial::CanInitialize() {
    const bool isSecondVersion = RemoteManager::GetTutorialv2Remote().isActive;
    if (isTutorialObject && !isSecondVersion) go->SetActive(false);
    return isSecondVersion && *TutorialFlag::isTutorial;
}

Task<> CloseUntilForTutorial::HideLater() {
    co_await Delay(kHideDelaySeconds, Clock::Scaled);
    // An event that came during the wait has already set didOpened. Hiding the object now would be
    // final, because Open acts only the first time.
    if (!didOpened) Show(false);
}

void CloseUntilForTutorial::Open() {
    // The exchange returns the old value, so a repeated event changes nothing.
    if (!std::exchange(didOpened, true)) Show(true);
}

void CloseUntilForTutorial::Show(bool shown) {
    if (go) go->SetActive(shown);
    if (standIn) standIn->SetActive(!shown);
}

void CloseUntilTargetQuestDone::Describe(Fields& fields) {
    CloseUntilForTutorial::Describe(fields);
    fields("targetQuest", targetQuest);
}

void CloseUntilTargetQuestDone::Listen() {
    EventManager::Quest::OnQuestRemoved.Add(this, &CloseUntilTargetQuestDone::OnQuestRemoved);
}

void CloseUntilTargetQuestDone::OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest) {
    // Removal alone does not prove completion, so the state is checked as well as the name.
    if (quest->name == targetQuest && quest->state == QuestState::Completed) Open();
}

void CloseUntilTutorialDone::Describe(Fields& fields) {
    CloseUntilForTutorial::Describe(fields);
    fields("objects", objects);
}

void CloseUntilTutorialDone::Listen() {
    EventManager::Tutorial::OnTutorialv2Completed.Add(this, &CloseUntilTutorialDone::Open);
}

void CloseUntilTutorialDone::Open() {
    CloseUntilForTutorial::Open();
    for (const Ref<Object>& object : objects) object->SetActive(true);
}

void CloseUntilTutorialDone::Close() {
    CloseUntilForTutorial::Close();
    for (const Ref<Object>& object : objects) object->SetActive(false);
}

void CloseUntilTutorialInBaseDone::Listen() {
    EventManager::Tutorial::OnInBase.Add(this, &CloseUntilTutorialInBaseDone::Open);
}

void CloseUntilUpgradeHudClosed::Listen() {
    EventManager::HUD::OnUpgradeViewClosed.Add(this, &CloseUntilUpgradeHudClosed::Open);
}

}  // namespace zarv::inline GAME::inline BusinessLogic::inline CloseUntil
