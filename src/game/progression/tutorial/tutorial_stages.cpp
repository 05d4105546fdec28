/*
 * Runs the stages that answer quest and HUD events with texts, a camera hint or the final
 * completion event. Each one asks IsTutorialv2Running() once, in OnCreate(), and subscribes only
 * if it holds. A stage that is already listening therefore goes on after the gate opens and
 * isTutorial turns false. The subscriptions are removed when the stage has done its part.
 */
#include "game/progression/tutorial/tutorial_stages.h"

#include "game/app/bridges/hud_views.h"
#include "game/app/bridges/progress_flags.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/quest_events.h"
#include "game/app/events/tutorial_events.h"
#include "game/app/remote/remote_manager.h"

namespace zarv {

namespace {

// Being removed is not enough: a quest that leaves in another state does not count as handed in.
bool IsHandedIn(const QuestDetails& quest, QuestNameLibrary name) {
    return quest.name == name && quest.state == QuestState::Completed;
}

}  // namespace

bool IsTutorialv2Running() {
    return *TutorialFlag::isTutorial && RemoteManager::GetTutorialv2Remote().isActive;
}

void TutorialUnlockUpgrades::OnCreate() {
    if (!IsTutorialv2Running()) return;
    EventManager::HUD::OnUpgradeViewOpened.Add(this, &TutorialUnlockUpgrades::OnUpgradeViewOpened);
    EventManager::Quest::OnQuestRemoved.Add(this, &TutorialUnlockUpgrades::OnQuestRemoved);
    RewardPopUpBus::OnHide.Add(this, &TutorialUnlockUpgrades::OnRewardPopUpHidden);
}

void TutorialUnlockUpgrades::OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest) {
    if (IsHandedIn(*quest, QuestNameLibrary::Abyss)) Run(UnlockInfo());
}

void TutorialUnlockUpgrades::OnUpgradeViewOpened() {
    // Null until UnlockInfo() has found the text. Opening the upgrades before that keeps the
    // subscription for a later opening.
    if (!globalTextInfo) return;
    globalTextInfo->Hide();
    EventManager::HUD::OnUpgradeViewOpened.RemoveAll(this);
}

Task<> TutorialUnlockUpgrades::UnlockInfo() {
    globalTextInfo = globalInfoManager->TryGetInfo<GlobalTextInfoForUpgradesUnlock>();
    if (!globalTextInfo) co_return;
    // Waits on a flag rather than on the event itself, so a hide that came before this point still
    // counts.
    co_await Until([this] { return didUIGlobalInfoOnHide; });
    co_await globalTextInfo->Activate({"UPGRADES UNLOCKED!"});
    EventManager::Quest::OnQuestRemoved.RemoveAll(this);
    RewardPopUpBus::OnHide.RemoveAll(this);
}

void TutorialLevelUpInfoController::Describe(Fields& fields) {
    fields("tutorialLevelUpInfoText", tutorialLevelUpInfoText)("hintCameraToggleAction", hintCameraToggleAction);
    fields("infoDuration", infoDuration);
}

void TutorialLevelUpInfoController::OnCreate() {
    if (!IsTutorialv2Running()) return;
    EventManager::HUD::OnUpgradeViewClosed.Add(this, &TutorialLevelUpInfoController::OnUpgradeViewClosed);
}

Task<> TutorialLevelUpInfoController::Activate() {
    const Ref<GlobalTextInfo> info = manager->TryGetInfo<GlobalTextInfo>();
    // Leaves before the camera hint starts, since the call that ends the hint comes only after the
    // text.
    if (!info) co_return;
    // Not awaited: the hint runs alongside the delay and the text until DeactivateManuel() is
    // called.
    Run(hintCameraToggleAction->Activate());
    co_await Delay(infoDuration, Clock::Scaled);
    co_await info->Activate({tutorialLevelUpInfoText});
    hintCameraToggleAction->DeactivateManuel();
    EventManager::HUD::OnUpgradeViewClosed.RemoveAll(this);
}

void Tutorialv2CompletedInvoker::OnCreate() {
    if (!IsTutorialv2Running()) return;
    EventManager::Quest::OnQuestRemoved.Add(this, &Tutorialv2CompletedInvoker::OnQuestRemoved);
}

void Tutorialv2CompletedInvoker::OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest) {
    if (!IsHandedIn(*quest, QuestNameLibrary::BoneFeast)) return;
    // Unsubscribed before the event goes out, so a listener that causes another quest removal
    // cannot set off the completion twice.
    EventManager::Quest::OnQuestRemoved.RemoveAll(this);
    EventManager::Tutorial::OnTutorialv2Completed.Invoke();
}

}  // namespace zarv
