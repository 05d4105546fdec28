/*
 * Shows the running live event on the button, the event screen and the base in the world, and
 * hides it again when it ends. RuntimeEventUIController sets up the ranking, milestones, button
 * and pictures, and first sends the rewards of an event that has finished.
 * RuntimeEventBaseController does the same for spawners and the base model. Both act once when
 * constructed and again whenever OnRuntimeEventStatusChanged arrives, reading the current settings
 * from the shared RuntimeEventSystem. The small classes at the end turn triggers and clicks into
 * view messages and tab changes.
 */
#include "game/progression/liveevents/runtime_event_ui.h"

#include "engine/core/time.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/mail_box_events.h"
#include "game/app/events/runtime_event_events.h"
#include "game/app/events/upgrade_events.h"
#include "game/app/services/time_formatter.h"
#include "game/app/streaming/addressable_system.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {
namespace {

/// Timers change their text every fifth frame.
bool IsTimerFrame() {
    // Frames 0, 5, 10 and so on pass, the same ones for each timer that asks.
    return Time::FrameCount() % 5 == 0;
}

}  // namespace

void RuntimeEventButton::Describe(Fields& fields) {
    fields("timeText", timeText)("buttonImage", buttonImage)("rankText", rankText);
    fields("mileStoneFillImage", mileStoneFillImage)("mileStoneNotificationImage", mileStoneNotificationImage);
}

void RuntimeEventButton::Initialize(RuntimeEventSystem& eventSystem, RankTabManager& ranking,
                                    MilestoneController& eventTrack) {
    system = eventSystem;
    rankTab = ranking;
    track = eventTrack;
    const MilestoneLocalData& steps = eventTrack.LocalData();
    oldClaimableIndex = steps.ClaimableIndex() + steps.ClaimedIndex();
    EventManager::HUD::OnEventViewOpened.Add(this, &RuntimeEventButton::OnViewOpened);
    // The flag is ignored because Reload asks the system itself; after an end it returns early and
    // the last values stay.
    EventManager::RuntimeEvent::OnRuntimeEventStatusChanged.Add(this, [this](bool) { Reload(); });
    EventManager::Economy::OnCurrencyIncreased.Add(this, &RuntimeEventButton::OnCurrencyIncreased);
    EventManager::Upgrade::OnAddStatEventData.Add(this, [this](auto&&...) { ShowNotification(); });
    ranking.EventPositionUpdated.Add(this, [this](int) { Reload(); });
    ShowNotification();
    Reload();
    // The next step to report. With 2 claimable and 3 claimed, oldClaimableIndex is 5 and this is
    // 6, so steps reached before this run are not reported again.
    claimableEventIndex = steps.ClaimableIndex() + steps.ClaimedIndex() + 1;
}

void RuntimeEventButton::Reload() {
    if (!system || !system->isEventStarted) return;
    if (buttonImage) buttonImage->SetSprite(system->currentEventSettings.eventButtonImage);
    if (rankText && rankTab) rankText->SetText(ToCurrencyFormat(static_cast<double>(rankTab->GetEventPosition()), 1));
    if (mileStoneFillImage && track) mileStoneFillImage->SetFillAmount(track->LocalData().ProgressAmount());
}

void RuntimeEventButton::ShowNotification() {
    if (mileStoneNotificationImage && track) mileStoneNotificationImage->SetActive(track->HasClaimable());
}

void RuntimeEventButton::OnCurrencyIncreased(CurrencyType type) {
    if (!system || !system->isEventStarted || type != system->currentEventSettings.eventCurrency || !track) return;
    const MilestoneLocalData& steps = track->LocalData();
    const int total = steps.ClaimableIndex() + steps.ClaimedIndex();
    if (total != oldClaimableIndex) {
        oldClaimableIndex = total;
        // One payment can unlock several steps: if the total goes from 5 to 7, steps 6 and 7 are
        // reported and the counter stands at 8. A falling total reports nothing.
        for (; claimableEventIndex <= total; ++claimableEventIndex)
            RAnalytics::LiveEvents::LiveEventRewardStepUnlocked(system->currentEventType, claimableEventIndex);
    }
    ShowNotification();
    // Done here only while the ranking tab is hidden. The update comes first, so the position that
    // is sent and the one Reload shows are both read after it.
    if (rankTab && !rankTab->GetObject().ActiveInHierarchy()) {
        rankTab->UpdateCurrentRankObjects();
        EventManager::RuntimeEvent::OnRuntimeEventActivity.Invoke(rankTab->GetEventPosition());
        Reload();
    }
}

void RuntimeEventButton::OnViewOpened() {
    Reload();
    if (system) RAnalytics::LiveEvents::LiveEventPanelOpened(system->currentEventType);
}

void RuntimeEventButton::OnUpdate() {
    if (!system || !system->isEventStarted || !timeText || !IsTimerFrame()) return;
    timeText->SetText(TimeFormatter::FormatTime(system->endTimer));
}

void EventHUDController::Describe(Fields& fields) {
    fields("bodyImage", bodyImage)("topBannerImage", topBannerImage)("hudEventButtonImage", hudEventButtonImage);
    fields("hudRankButtonImage", hudRankButtonImage)("hudEventButtonIconImage", hudEventButtonIconImage);
    fields("backIcons", backIcons)("frontIcons", frontIcons)("eventNameText", eventNameText);
}

// Runs again at each event start, so it must cope with pictures and icons from an earlier call.
void EventHUDController::Init(RuntimeEventSystem& system) {
    const EventSettings& settings = system.currentEventSettings;
    if (bodyImage) bodyImage->SetSprite(settings.bodyImage);
    if (topBannerImage) topBannerImage->SetSprite(settings.topBannerImage);
    if (hudEventButtonImage) hudEventButtonImage->SetSprite(settings.hudEventButtonImage);
    if (hudRankButtonImage) hudRankButtonImage->SetSprite(settings.hudRankButtonImage);
    if (hudEventButtonIconImage) hudEventButtonIconImage->SetSprite(settings.eventButtonImage);
    if (eventNameText) eventNameText->SetText(settings.eventName);
    if (!settings.eventIconPrefab || !backIcons || !frontIcons) return;
    if (icon) Destroy(*icon);
    Object& copy = Instantiate(settings.eventIconPrefab, *this);
    icon = copy;
    // The first child goes behind the title and the second in front of it.
    Transform& root = copy.GetTransform();
    std::vector<Transform*> children;
    // The children are collected before they are moved, since changing a parent would shift the
    // indices of those left. The limit of two matches the two layers below.
    for (int index = 0; index < root.ChildCount() && index < 2; ++index) children.push_back(&root.Child(index));
    Transform* const layers[] = {backIcons.Get(), frontIcons.Get()};
    for (std::size_t index = 0; index < children.size(); ++index) {
        children[index]->SetParent(layers[index], KeepPose::Local);
        // Only children with a RectTransform are set to their anchor point; others keep their
        // local pose under the new parent.
        if (auto* rect = children[index]->GetObject().Find<RectTransform>()) rect->SetAnchoredPosition(Vec2(0));
    }
}

void RuntimeEventUIController::Describe(Fields& fields) {
    fields("rankTabManager", rankTabManager)("mileStoneController", mileStoneController);
    fields("mailBoxManager", mailBoxManager)("runtimeEventButton", runtimeEventButton);
    fields("eventHUDController", eventHUDController);
}

// Needs an event system that has already been constructed, because isGiveGrants and isEventStarted
// are read at once.
void RuntimeEventUIController::Construct(RuntimeEventSystem& eventSystem, RDataMilestone& milestones,
                                         RDataMailBox& dataMailBox, RDataRuntimeEvent& data,
                                         RDataEventByTime& dataEventByTime) {
    system = eventSystem;
    dataMilestone = milestones;
    dataRuntimeEvent = data;
    if (mailBoxManager) mailBoxManager->Initialize(dataMailBox);
    if (mileStoneController) mileStoneController->Init(milestones, eventSystem);
    if (eventSystem.isGiveGrants && rankTabManager) {
        // The rewards are worked out from the last rank before ResetEventDatas runs, and the
        // ranking is initialized only after that reset.
        const std::vector<CurrencyAmount> rewards = rankTabManager->GetEventRewards(data.GetLastRank());
        if (!rewards.empty()) EventManager::MailBox::OnSendReward.Invoke(rewards, std::string(RuntimeEventRewardInfo));
        rankTabManager->ResetEventDatas(milestones, data, eventSystem, dataEventByTime);
    }
    if (rankTabManager) rankTabManager->Init(eventSystem, data, milestones);
    if (runtimeEventButton && rankTabManager && mileStoneController)
        runtimeEventButton->Initialize(eventSystem, *rankTabManager, *mileStoneController);
    if (eventHUDController) eventHUDController->Init(eventSystem);
    EventManager::RuntimeEvent::OnRuntimeEventStatusChanged.Add(this, &RuntimeEventUIController::OnStatusChanged);
    // Takes the present state directly, since a start announced before the listener was added
    // would not reach it.
    if (runtimeEventButton) runtimeEventButton->GetObject().SetActive(eventSystem.isEventStarted);
}

void RuntimeEventUIController::OnStatusChanged(bool started) {
    // An end only hides the button; a start also initializes the ranking, milestones and pictures
    // again with the new event's settings.
    if (runtimeEventButton) runtimeEventButton->GetObject().SetActive(system->isEventStarted);
    if (!started) return;
    if (rankTabManager) rankTabManager->Init(*system, *dataRuntimeEvent, *dataMilestone);
    if (mileStoneController) mileStoneController->Init(*dataMilestone, *system);
    if (eventHUDController) eventHUDController->Init(*system);
}

void RuntimeEventBaseController::Describe(Fields& fields) {
    fields("spawnerActivity", spawnerActivity)("basePanelImage", basePanelImage)("baseParent", baseParent);
}

void RuntimeEventBaseController::Construct(RuntimeEventSystem& eventSystem) {
    system = eventSystem;
    EventManager::RuntimeEvent::OnRuntimeEventStatusChanged.Add(this, &RuntimeEventBaseController::OnStatusChanged);
    if (baseParent) baseParent->GetObject().SetActive(false);
    Run(SetUp());
}

Task<> RuntimeEventBaseController::SetUp() {
    co_await WaitForSystemUpAndRunning();
    // Asked after the wait, because an event may have begun or ended in the meantime.
    if (!system || !system->isEventStarted) co_return;
    const EventSettings& settings = system->currentEventSettings;
    for (const Ref<SpawnerActivity>& spawner : spawnerActivity) {
        if (!spawner) continue;
        // Whole-number division: a maximum of 20 gives 10, and 25 gives 12.
        spawner->SetSpawnerType(settings.eventEnemyType, settings.eventEnemyMaxCount / 2, true,
                                settings.eventSpawnTimer);
        // Lifts the block that OnStatusChanged sets at an end, before Fill activates the spawner.
        spawner->didBlockActivate = false;
    }
    // While this object is inactive the filling is put off, and OnEnable makes up for it.
    fillWhenShown = !GetObject().ActiveInHierarchy();
    if (!fillWhenShown) Fill();
}

void RuntimeEventBaseController::OnEnable() {
    // The exchange clears the mark as it reads it, so one delayed fill happens once and later
    // enabling does nothing.
    if (std::exchange(fillWhenShown, false) && system && system->isEventStarted) Fill();
}

// Uses system without a check, so callers must first make sure that it is set and an event runs.
void RuntimeEventBaseController::Fill() {
    for (const Ref<SpawnerActivity>& spawner : spawnerActivity) {
        if (spawner) AddressableSystem::Instance()->ForceLoadAndActivate(spawner->AddrLoader(), nullptr);
    }
    if (baseParent) baseParent->GetObject().SetActive(true);
    if (basePanelImage) basePanelImage->SetSprite(system->currentEventSettings.baseHudBgImage);
    BuildBase();
}

void RuntimeEventBaseController::BuildBase() {
    // Fill can run twice, for instance when a start is announced while the first SetUp still
    // waits, so the earlier base goes before a new one is made.
    if (currentBase) Destroy(*currentBase);
    const Template& prefab = system->currentEventSettings.basePrefab;
    if (!prefab || !baseParent) return;
    currentBase = Instantiate(prefab, *baseParent);
}

void RuntimeEventBaseController::OnStatusChanged(bool started) {
    if (started) {
        Run(SetUp());
        return;
    }
    // Drops a delayed fill, so that showing the object later does not bring back a finished event.
    fillWhenShown = false;
    for (const Ref<SpawnerActivity>& spawner : spawnerActivity) {
        if (!spawner) continue;
        spawner->didBlockActivate = true;
        AddressableSystem::Instance()->ForceUnloadAndDeactivate(spawner->AddrLoader(), nullptr);
    }
    // The base model is only hidden along with its parent; BuildBase replaces it at the next
    // event.
    if (baseParent) baseParent->GetObject().SetActive(false);
}

void RuntimeEventBaseController::OpenView() {
    EventManager::HUD::OnEventViewOpened.Invoke();
}

void RuntimePanelOpener::Construct(RuntimeEventSystem& eventSystem) {
    system = eventSystem;
    // Only an end is handled. A start does not open the panel for a player already standing in the
    // trigger.
    EventManager::RuntimeEvent::OnRuntimeEventStatusChanged.Add(this, [this](bool started) {
        if (!started) CloseNotification();
    });
}

void RuntimePanelOpener::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Tag() == "Player") OpenNotification();
}

void RuntimePanelOpener::OnTriggerExit(Collider& other) {
    if (other.GetObject().Tag() == "Player") CloseNotification();
}

void RuntimePanelOpener::OpenNotification() {
    if (!RuntimeEventSystem::Initialized() || !system || !subscribePanel) return;
    // With no event running this hides the panel, even though the player has entered.
    subscribePanel->SetShown(system->isEventStarted);
}

void RuntimePanelOpener::CloseNotification() {
    if (subscribePanel) subscribePanel->Hide();
}

void EventUITimer::OnUpdate() {
    if (!timerText || !IsTimerFrame()) return;
    // Without a running event the text is cleared, whereas RuntimeEventButton leaves its last time
    // standing.
    timerText->SetText(system && system->isEventStarted ? TimeFormatter::FormatRWTime(system->endTimer) : "");
}

void EventPanelOpener::OnEnable() {
    GetComponentAndAssign(button);
    // Paired with the removal in OnDisable; without it, each enabling would add another listener
    // and one click would send several messages.
    if (button) button->OnClick.Add(this, [] { EventManager::HUD::OnEventViewOpened.Invoke(); });
}

void EventPanelOpener::OnDisable() {
    if (button) button->OnClick.RemoveAll(this);
}

void EventPanelCloser::OnEnable() {
    GetComponentAndAssign(button);
    if (button) button->OnClick.Add(this, [] { EventManager::HUD::OnEventViewClosed.Invoke(); });
}

void EventPanelCloser::OnDisable() {
    if (button) button->OnClick.RemoveAll(this);
}

void EventRankTabOpener::OnEnable() {
    GetComponentAndAssign(button);
    if (!button) return;
    button->OnClick.Add(this, [this] {
        // Switches the two tabs directly and sends no view message, so listeners to
        // OnEventViewOpened do not run.
        if (eventTab) eventTab->SetActive(false);
        if (rankTab) rankTab->SetActive(true);
    });
}

void EventRankTabOpener::OnDisable() {
    if (button) button->OnClick.RemoveAll(this);
}

void EventTabOpener::Describe(Fields& fields) {
    fields("eventTab", eventTab)("rankTab", rankTab)("upgradeTab", upgradeTab);
    fields("eventButton", eventButton)("rankButton", rankButton)("upgradeButton", upgradeButton);
}

void EventTabOpener::DescribeOperations(Operations& operations) {
    operations("OpenEventPanel", this, &EventTabOpener::OpenEventPanel);
    operations("OpenRankPanel", this, &EventTabOpener::OpenRankPanel);
    operations("OpenUpgradePanel", this, &EventTabOpener::OpenUpgradePanel);
}

void EventTabOpener::OnEnable() {
    // Each enabling begins on the event tab, whichever one was open before.
    OpenEventPanel();
    EventManager::HUD::OnEventViewOpened.Add(this, &EventTabOpener::OpenEventPanel);
}

void EventTabOpener::OnDisable() {
    EventManager::HUD::OnEventViewOpened.Remove(this, &EventTabOpener::OpenEventPanel);
}

// Everything is switched off first and then only the chosen tab and the other buttons are switched
// on, so the result does not depend on the previous tab. Opening the rank tab leaves rankButton
// unclickable and the event and upgrade buttons clickable. A null tab leaves all three hidden.
void EventTabOpener::Open(const Ref<Object>& tab, const Ref<Button>& button) {
    for (const Ref<Button>* each : {&eventButton, &rankButton, &upgradeButton}) {
        if (*each) (*each)->SetInteractable(false);
    }
    for (const Ref<Object>* each : {&eventTab, &rankTab, &upgradeTab}) {
        if (*each) (*each)->SetActive(false);
    }
    if (tab) tab->SetActive(true);
    for (const Ref<Button>* each : {&eventButton, &rankButton, &upgradeButton}) {
        if (*each && *each != button) (*each)->SetInteractable(true);
    }
}

}  // namespace zarv
