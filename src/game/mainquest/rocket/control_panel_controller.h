#pragma once

#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/buildings/frame/interactable_base.h"
#include "game/mainquest/rocket/control_panel_handler.h"
#include "game/mainquest/site_roles.h"
#include "game/persistence/repositories/r_data_control_panel.h"
#include "game/persistence/repositories/r_data_upgrade.h"
#include "game/persistence/repositories/r_data_wait_time.h"
#include "game/player/interaction/quest_man.h"

namespace zarv {

class ControlPanelCheckCompletedCorrectly;
class QuestArea;

/// The site at which one of the rocket's modules is won: by a chain of sub-quests, each a special enemy to catch, then
/// a paid repair with a countdown, and at last the sending of the module to the rocket.
class ControlPanelController : public InteractableBase, public IQuestMan, public IControlPanelSite {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataUpgrade& upgrades, RDataWaitTime& waitTimes, RDataControlPanel& controlPanels);
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Show() override;
    void Hide() override;
    void SetInteractable(bool value);

    std::shared_ptr<QuestNeed> Need() const override { return localData.currentQuest->need; }
    void Deposit(double amount) override;
    void SetDepositDirectly(double amount) override;
    std::string GetQuestNameLibrary() const override { return localData.configs->title; }

    int MapLevel() const override { return localData.configs->mapLevel; }
    int RequiredLevel() const override { return localData.configs->requiredLevel; }
    bool DidCompleted() const override { return localData.didCompleted; }
    bool IsPanelActive() const override { return localData.isInteractable; }
    int CurrentQuestIndex() const override { return localData.currentQuestIndex; }
    std::shared_ptr<QuestDetails> CurrentQuest() const override { return localData.currentQuest; }
    Transform* CurrentObjectTransform() const override;
    Transform& SiteTransform() const override { return GetTransform(); }

    /// The currency that stands for its module.
    CurrencyType Type() const { return type; }
    /// The name under which its repair is saved.
    std::string GetName() const;
    const ControlPanelLocalData& LocalData() const { return localData; }
    QuestArea* GetQuestArea() const;
    /// Zero or less once the countdown has run out, and before it has begun.
    TimeSpan RepairTimeLeft() const;

private:
    // The sub-quests, in control_panel_controller_quests.cpp.
    Task<> RespawnQuestObject();
    Task<> CreateQuestObject();
    Task<> ActivateQuest();
    Task<> PayAndMoveOn();
    void FollowCurrentQuest();
    void PresentCurrentQuest();
    void OnWorldButtonClick();
    void OnExitButtonClick();
    void OnNeededCurrencyCollected();
    void OnClaim();

    // The repair, in control_panel_controller_repair.cpp.
    void GetControlPanel();
    void SaveControlPanel();
    void SetOfflineNotification() const;
    bool IsCountingDown() const;
    void CheckRepairCompleted();
    Task<> CheckForUpgradeImplemented();
    void RepairReward() const;
    void OnRepair();
    void OnSkip();
    void OnMessageButtonClick();
    void OnComplete();

    void OnCurrencyChanged();
    void StopFollowingWallet();

    CurrencyType type{};
    /// Its root has the `RocketModule`.
    Template module;
    Ref<QuestArea> questArea;
    Ref<ControlPanelHandler> handler;
    ControlPanelLocalData localData;
    /// In seconds.
    int repairTime = 7200;
    Ref<Text> repairTimeText;
    /// Optional.
    Ref<ControlPanelCheckCompletedCorrectly> checkCompletedCorrectly;

    Ref<RDataUpgrade> rDataUpgrade;
    Ref<RDataWaitTime> rDataWaitTime;
    Ref<RDataControlPanel> rDataControlPanel;
    bool injected = false;
    /// One claim is taken for each visit.
    bool isClickable = false;
};

}  // namespace zarv
