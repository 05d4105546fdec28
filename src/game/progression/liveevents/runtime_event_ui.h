#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/enemies/spawning/spawner_activity.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_event_by_time.h"
#include "game/persistence/repositories/r_data_mail_box.h"
#include "game/persistence/repositories/r_data_milestone.h"
#include "game/persistence/repositories/r_data_runtime_event.h"
#include "game/progression/liveevents/rank_tab_manager.h"
#include "game/progression/liveevents/runtime_event_system.h"
#include "game/progression/mailbox/mail_box_manager.h"
#include "game/progression/milestones/milestone_track.h"

namespace zarv {

/// The HUD's event button: the time left, the player's position and how far along the track they are, with a mark
/// while a step waits to be claimed. It shows only while an event runs.
class RuntimeEventButton : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Initialize(RuntimeEventSystem& system, RankTabManager& rankTab, MilestoneController& track);
    void OnUpdate() override;

private:
    void Reload();
    void ShowNotification();
    void OnCurrencyIncreased(CurrencyType type);
    void OnViewOpened();

    Ref<Text> timeText;
    Ref<Image> buttonImage;
    Ref<Text> rankText;
    Ref<Image> mileStoneFillImage;
    Ref<Object> mileStoneNotificationImage;
    Ref<RuntimeEventSystem> system;
    Ref<RankTabManager> rankTab;
    Ref<MilestoneController> track;
    int oldClaimableIndex = 0;
    int claimableEventIndex = 0;
};

/// Dresses the event screen in the running event's pictures, name and icon.
class EventHUDController : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Init(RuntimeEventSystem& system);

private:
    Ref<Image> bodyImage;
    Ref<Image> topBannerImage;
    Ref<Image> hudEventButtonImage;
    Ref<Image> hudRankButtonImage;
    Ref<Image> hudEventButtonIconImage;
    Ref<Transform> backIcons;
    Ref<Transform> frontIcons;
    Ref<Text> eventNameText;
    Ref<Object> icon;
};

/// Wires the event's screens at the start of the game scene, and mails the rewards of an event that is over.
class RuntimeEventUIController : public RBehaviour {
public:
    static constexpr std::string_view RuntimeEventRewardInfo = "EVENT REWARD";

    void Describe(Fields& fields) override;
    void Construct(RuntimeEventSystem& system, RDataMilestone& dataMilestone, RDataMailBox& dataMailBox,
                   RDataRuntimeEvent& dataRuntimeEvent, RDataEventByTime& dataEventByTime);

private:
    void OnStatusChanged(bool started);

    Ref<RankTabManager> rankTabManager;
    Ref<MilestoneController> mileStoneController;
    Ref<MailBoxManager> mailBoxManager;
    Ref<RuntimeEventButton> runtimeEventButton;
    Ref<EventHUDController> eventHUDController;
    Ref<RuntimeEventSystem> system;
    Ref<RDataMilestone> dataMilestone;
    Ref<RDataRuntimeEvent> dataRuntimeEvent;
};

/// The event's place in the sea: its spawners put out the event's enemy and its base stands while the event runs.
/// In a sea still hidden the spawners take the event's enemy at once, but their fish and the base are made only once
/// the sea is shown: nobody meets them before, and a hidden sea holds nothing that its streaming would not make.
class RuntimeEventBaseController : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(RuntimeEventSystem& system);
    void OnEnable() override;
    void OpenView();

private:
    Task<> SetUp();
    void Fill();
    void OnStatusChanged(bool started);
    void BuildBase();

    std::vector<Ref<SpawnerActivity>> spawnerActivity;
    Ref<Image> basePanelImage;
    Ref<Transform> baseParent;
    Ref<Object> currentBase;
    Ref<RuntimeEventSystem> system;
    /// The event runs and the spawners are set for it, but the sea was hidden when they would have been filled.
    bool fillWhenShown = false;
};

/// Offers the event screen while the player is in the event base's area.
class RuntimePanelOpener : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("subscribePanel", subscribePanel); }
    void Construct(RuntimeEventSystem& system);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OpenNotification();
    void CloseNotification();

private:
    Ref<UiView> subscribePanel;
    Ref<RuntimeEventSystem> system;
};

/// The time left on the event screen.
class EventUITimer : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("timerText", timerText); }
    void Construct(RuntimeEventSystem& eventSystem) { system = eventSystem; }
    void OnUpdate() override;

private:
    Ref<Text> timerText;
    Ref<RuntimeEventSystem> system;
};

/// Its button opens the event screen.
class EventPanelOpener : public RBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Button> button;
};

/// Its button closes the event screen.
class EventPanelCloser : public RBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Button> button;
};

/// From the event tab straight to the ranking.
class EventRankTabOpener : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("eventTab", eventTab)("rankTab", rankTab); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Object> eventTab;
    Ref<Object> rankTab;
    Ref<Button> button;
};

/// The three tabs of the event screen: the track, the ranking and the upgrades. The open tab's button is idle.
class EventTabOpener : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void DescribeOperations(Operations& operations) override;
    /// The event's track comes first each time the screen opens.
    void OnEnable() override;
    void OnDisable() override;

    void OpenEventPanel() { Open(eventTab, eventButton); }
    void OpenRankPanel() { Open(rankTab, rankButton); }
    void OpenUpgradePanel() { Open(upgradeTab, upgradeButton); }

private:
    void Open(const Ref<Object>& tab, const Ref<Button>& button);

    Ref<Object> eventTab;
    Ref<Object> rankTab;
    Ref<Object> upgradeTab;
    Ref<Button> eventButton;
    Ref<Button> rankButton;
    Ref<Button> upgradeButton;
};

}  // namespace zarv
