#pragma once

#include "engine/scene/asset.h"
#include "game/mainquest/quests/quest_settings.h"
#include "game/vocabulary/control_panel.h"
#include "game/vocabulary/currency_amount.h"
#include "game/vocabulary/stat_event_data.h"

namespace zarv {

class BaseInteraction;
class ControlPanelCamera;
class ControlPanelGraphic;
class ControlPanelHUD;

/// The configuration asset of one control panel.
struct ControlPanelConfigs {
    std::string title;
    std::string description;
    /// The bonus of the completed panel. Its `info` names the stat for the player.
    StatEventData reward;
    /// The indicators point at the panel from this player level on, counted from 0, and only in the sea `mapLevel`.
    int requiredLevel = 2;
    int mapLevel = 1;
    CurrencyAmount skipCurrencies;
    std::vector<CurrencyAmount> repairCurrencies;
    std::vector<Asset<QuestSettings>> quests;

    void Describe(Fields& fields);
};

/// What the parts of one control panel share: the saved flags of its repair, its sub-quests and its buttons' events.
struct ControlPanelLocalData : ControlPanelDetails {
    Asset<ControlPanelConfigs> configs;
    /// The rocket has unlocked the panel.
    bool isInteractable = false;
    /// Not saved, so the hint returns after a restart.
    bool isExitHintDone = false;
    /// The current sub-quest's item is held or handed in.
    bool isActiveQuestDone = false;
    /// Marks the special enemy while it is at large.
    Ref<QuestTransform> currentObjectTransform;
    /// Every sub-quest before this one is claimed and paid.
    int currentQuestIndex = 0;
    /// Never null; named `Null` while none has been taken.
    std::shared_ptr<QuestDetails> currentQuest = std::make_shared<QuestDetails>();
    std::vector<std::shared_ptr<QuestDetails>> quests;

    Ref<ControlPanelHUD> hud;
    Ref<ControlPanelCamera> camera;
    Ref<ControlPanelGraphic> graphic;
    Ref<BaseInteraction> interaction;

    Event<> OnClaim;
    Event<> OnRepair;
    Event<> OnComplete;
    Event<> OnSkip;
    Event<> OnExitButtonClick;
    Event<> OnWorldButtonClick;
    Event<> OnMessageButtonClick;
    Event<> OnQuestChange;

    void Describe(Fields& fields);

    int QuestCount() const { return static_cast<int>(configs->quests.size()); }
    bool HasQuest() const { return currentQuest->name != QuestNameLibrary::Null; }
    bool DidCompleteAllQuests() const { return currentQuestIndex >= QuestCount(); }
};

}  // namespace zarv
