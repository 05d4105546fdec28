#pragma once

#include "game/app/widgets/manual_button_movement.h"
#include "game/enemies/core/enemy_collection.h"
#include "game/enemies/spawning/spawner_activity.h"
#include "game/mainquest/quests/quest_man_basic.h"
#include "game/mainquest/site_roles.h"
#include "game/progression/guidance/hint_camera_timer_action.h"
#include "game/progression/quest_areas/quest_area_collection.h"

// The hints for the goals of the linear quest chain, each placed where its goal can be reached.
namespace zarv {

/// Answers every goal of one kind.
template <LQuestKind kind>
class HintForKind : public HintCameraTimerAction {
    bool Answers(const HintQuestItem& item) const override { return item.kind == kind; }
};

class BaseHintCameraAction : public HintForKind<LQuestKind::LQuestDumpStomach> {};
class BMarketHintCameraAction : public HintForKind<LQuestKind::LQuestUpgradeMarket> {};
class CubShopHintCameraAction : public HintForKind<LQuestKind::LQuestUpgradeCubShop> {};
class NemoHintCameraAction : public HintForKind<LQuestKind::LQuestGoToNemo> {};

class FarmHintCameraAction : public HintCameraTimerAction {
public:
    void Describe(Fields& fields) override;

private:
    bool Answers(const HintQuestItem& item) const override;

    /// The quests that are completed at this farm.
    std::vector<QuestNameLibrary> questNameList;
    FarmType farmType{};
};

class ControlPanelHintCameraAction : public HintCameraTimerAction {
public:
    void Describe(Fields& fields) override;

private:
    bool Answers(const HintQuestItem& item) const override;

    Ref<IControlPanelSite> controlPanelController;
    int questIndex = 0;
    std::vector<QuestNameLibrary> questNameLibrary;
};

class QuestManHintCameraAction : public HintCameraTimerAction {
public:
    void Describe(Fields& fields) override;

private:
    bool Answers(const HintQuestItem& item) const override;

    Ref<QuestManBasic> questManBasic;
};

/// Shows the area in which a quest's item is found.
class SpawnerCameraHintAction : public HintCameraTimerAction {
public:
    void Describe(Fields& fields) override;
    void Construct(QuestAreaCollection& areas) { questAreas = areas; }

private:
    bool Answers(const HintQuestItem& item) const override;

    Ref<QuestArea> questArea;
    Ref<QuestAreaCollection> questAreas;
};

/// Shows its spawner when the prey there drop the wanted currency and can be caught.
class CurrencyHintCameraAction : public HintCameraTimerAction {
public:
    void Describe(Fields& fields) override;

private:
    bool Answers(const HintQuestItem& item) const override;

    Ref<SpawnerSystem> spawnerStatic;
};

/// Follows some prey that is worth catching on the way to the wanted level, wherever it swims.
class CatchFishHintCameraAction : public HintForKind<LQuestKind::LQuestCatchFish>, public IAddressableActivator {
public:
    void Construct(QuestAreaCollection& areas) { questAreas = areas; }

private:
    Task<> Show(CancellationToken token) override;
    SpawnerActivity* PickActivity() const;

    Ref<QuestAreaCollection> questAreas;
};

/// Has no camera: it moves the upgrade button.
class PlayerUpgradeHintCameraAction : public HintForKind<LQuestKind::LQuestUpgradePlayer> {
public:
    void Describe(Fields& fields) override { fields("movement", movement); }

private:
    Task<> Show(CancellationToken token) override;

    Ref<ManualButtonMovement> movement;
};

}  // namespace zarv
