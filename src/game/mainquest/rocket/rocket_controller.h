#pragma once

#include "engine/core/static.h"
#include "game/mainquest/rocket/control_panel_controller.h"
#include "game/mainquest/rocket/rocket_local_data.h"
#include "game/persistence/repositories/r_data_main_quest.h"

namespace zarv {

/// The rocket of the first main quest. It counts the modules in the wallet, unlocks the control panels in turn and
/// presents each module that arrives. A second one destroys itself.
class RocketController : public InteractableBase, public IRocketSite {
public:
    static RocketController* Instance() { return instance->Get(); }

    void Describe(Fields& fields) override { fields("panels", panels)("localData", localData); }
    void OnCreate() override;
    void Construct(RDataMainQuest& mainQuests);

    void Show() override;
    void Hide() override;

    QuestNameLibrary MainQuestName() const override { return QuestNameLibrary::MainQuest_Rocket; }
    bool IsGoalReached() const override { return localData.DidCompleted(); }
    bool IsCompletionSaved() const override { return localData.didCompletedSaved; }
    Transform& SiteTransform() const override { return GetTransform(); }

    void ModuleArrived();
    /// The panels of the delivered modules are, and the next one.
    bool IsPanelActive(const ControlPanelController& panel) const;
    /// In the order of their repair.
    const std::vector<Ref<ControlPanelController>>& Panels() const { return panels; }
    RocketLocalData& GetLocalData() { return localData; }

private:
    void GetData();
    void UpdatePanels();
    void InitialiseComponents();
    void ShowNewModule();
    void Complete();

    static inline Static<Ref<RocketController>> instance;

    std::vector<Ref<ControlPanelController>> panels;
    RocketLocalData localData{.OnCompleted = OnCompleted};

    Ref<RDataMainQuest> dataMainQuest;
};

}  // namespace zarv
