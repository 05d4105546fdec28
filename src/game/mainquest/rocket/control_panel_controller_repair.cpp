/*
 * Runs the repair that follows the sub-quests: OnRepair stores an end time, OnUpdate watches it
 * and marks the repair finished, OnSkip shows the repaired panel, and OnComplete hands out the
 * module, its currency and the bonus. These steps set flags in `localData` and save them, which
 * also renews the offline notification. The countdown is kept in the wait-time repository under
 * the handler's panel name, while the flags are saved under GetName.
 */
#include "game/app/analytics/r_analytics.h"
#include "game/app/bridges/offline_notifications.h"
#include "game/app/events/upgrade_events.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/date_time_extensions.h"
#include "game/mainquest/rocket/control_panel_check_completed_correctly.h"
#include "game/mainquest/rocket/control_panel_controller.h"
#include "game/mainquest/rocket/control_panel_graphic.h"
#include "game/mainquest/rocket/control_panel_hud.h"
#include "game/mainquest/rocket/rocket_controller.h"
#include "game/mainquest/rocket/rocket_module.h"

namespace zarv {

namespace {

/// Long enough for every panel to have looked at the flag before the first one sets it.
constexpr double kLegacyBonusSeconds = 2;

}  // namespace

void ControlPanelController::GetControlPanel() {
    // Assigns just the saved base part, so the sub-quests, scene references and events in
    // `localData` stay as they are.
    static_cast<ControlPanelDetails&>(localData) = *rDataControlPanel->GetControlPanelDetails(GetName());
    if (checkCompletedCorrectly) checkCompletedCorrectly->CompensateCurrencyIfMissing(*this);
}

void ControlPanelController::SaveControlPanel() {
    const ControlPanelDetails& flags = localData;
    rDataControlPanel->SetControlPanelDetails(GetName(), std::make_shared<ControlPanelDetails>(flags));
    SetOfflineNotification();
}

void ControlPanelController::SetOfflineNotification() const {
    const Ref<IOfflineNotificationManager> notifications = *IOfflineNotificationManager::current;
    if (!notifications) return;
    const double seconds = RepairTimeLeft().TotalSeconds();
    if (localData.didRepairStart && !localData.didRepairFinish && !localData.didSkipped && seconds > 0) {
        notifications->SetNotification(OfflineNotificationTypes::SubmarineCompleted, seconds);
    } else {
        notifications->ResetNotification(OfflineNotificationTypes::SubmarineCompleted);
    }
}

void ControlPanelController::OnRepair() {
    // A second run would add `repairTime` to the stored end time again, another 7200 seconds by
    // default.
    if (std::exchange(localData.didRepairStart, true)) return;
    const std::string& panel = handler->PanelName();
    rDataWaitTime->SetControlPanelCountdownStarted(panel, true);
    rDataWaitTime->SetControlPanelTargetTime(panel,
                                             rDataWaitTime->GetControlPanelTargetTime(panel).AddSeconds(repairTime));
    RAnalytics::Quest::SendRepairStart(panel);
    Hide();
    // Saved after the end time is set, because the notification is scheduled from the time left.
    SaveControlPanel();
    localData.hud->world->SetView(true, true);
    localData.hud->space->UpdateCanvas();
}

// Measured against a stored end time, so time that passes while the game is closed counts as well.
TimeSpan ControlPanelController::RepairTimeLeft() const {
    const DateTime target = rDataWaitTime->GetControlPanelTargetTime(handler->PanelName());
    return target - DateTime::Now();
}

bool ControlPanelController::IsCountingDown() const {
    return localData.didRepairStart && !localData.didSkipped && !localData.didCompleted &&
           rDataWaitTime->GetIsControlPanelCountdownStarted(handler->PanelName()) &&
           !rDataWaitTime->GetIsCountdownFinished(handler->PanelName());
}

void ControlPanelController::OnUpdate() {
    if (!injected) return;
    // A clock that is set back must not hold up the story for longer than the whole repair.
    if (IsCountingDown() && RepairTimeLeft().TotalSeconds() > repairTime)
        rDataWaitTime->SetControlPanelTargetTime(handler->PanelName(), DateTime::Now().AddSeconds(repairTime));
    if (IsCountingDown() && RepairTimeLeft() <= TimeSpan()) {
        // The finished flag is set first, as CheckRepairCompleted reads it. It also turns
        // IsCountingDown false, so this block is not entered again and the text below is hidden in
        // the same frame.
        rDataWaitTime->SetIsCountdownFinished(handler->PanelName(), true);
        CheckRepairCompleted();
        rDataWaitTime->SetControlPanelCountdownStarted(handler->PanelName(), false);
    }
    repairTimeText->GetObject().SetActive(IsCountingDown());
    if (IsCountingDown()) repairTimeText->SetText(ToHms(RepairTimeLeft()));
}

// Saves even when the wait is not over; once `didRepairFinish` is set, that save also cancels the
// notification.
void ControlPanelController::CheckRepairCompleted() {
    if (!localData.DidCompleteAllQuests()) return;
    if (rDataWaitTime->GetIsCountdownFinished(handler->PanelName())) localData.didRepairFinish = true;
    SaveControlPanel();
    localData.hud->space->UpdateCanvas();
}

void ControlPanelController::OnSkip() {
    Hide();
    // Set before UpdateGraphic, which shows the fixed look for it. The mark is removed directly,
    // since UpdateMark could still show one until `didCompleted`.
    localData.didSkipped = true;
    RAnalytics::Quest::SendRepairFinish(handler->PanelName(), localData.didRepairFinish);
    localData.graphic->SetMark(MarkType::Null);
    localData.graphic->UpdateGraphic();
    localData.camera->Activate();
    localData.hud->message->Activate();
    SaveControlPanel();
}

void ControlPanelController::OnMessageButtonClick() {
    localData.camera->Inactivate();
    localData.hud->message->Inactivate();
    localData.hud->UpdateCanvas();
    localData.hud->space->SetView(true, true);
}

void ControlPanelController::OnComplete() {
    // The exchange lets the module, the currency and the bonus be granted once, even on a repeated
    // call.
    if (std::exchange(localData.didCompleted, true)) return;
    Hide();
    module.Instantiate(GetTransform().Position(), kNoRotation)
        .Require<RocketModule>()
        .Spawn(*RocketController::Instance());
    EconomyManager::IncreaseCurrency(type, 1, EnumName(QuestNameLibrary::MainQuest_Rocket));
    localData.graphic->UpdateMark();
    localData.hud->space->InactiveAll();
    SaveControlPanel();
    RepairReward();
    // Keeps CheckForUpgradeImplemented from granting the bonus again on a later run.
    rDataUpgrade->SetMarketUpgradesImplemented(true);
}

void ControlPanelController::RepairReward() const {
    // A copy, so the shared configuration keeps its own `info` and event type.
    StatEventData bonus = localData.configs->reward;
    bonus.eventType = EventType::ControlPanel;
    bonus.info = "ROCKET_" + GetName() + "_MODULE - COMPLETED";
    EventManager::Upgrade::OnAddStatEventData.Invoke(bonus);
}

// Grants the bonus to a panel already completed while the flag is unset. The flag is not kept per
// panel: with two completed panels, both must pass the test before either sets it, hence the
// delay.
Task<> ControlPanelController::CheckForUpgradeImplemented() {
    if (!localData.didCompleted || rDataUpgrade->GetMarketUpgradesImplemented()) co_return;
    RepairReward();
    co_await Delay(kLegacyBonusSeconds, Clock::Scaled);
    rDataUpgrade->SetMarketUpgradesImplemented(true);
}

}  // namespace zarv
