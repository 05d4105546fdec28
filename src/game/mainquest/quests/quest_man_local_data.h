#pragma once

#include "engine/scene/asset.h"
#include "game/buildings/frame/base_graphic.h"
#include "game/framework/observed_value.h"
#include "game/mainquest/quests/quest_settings.h"

namespace zarv {

class BaseInteraction;
class QuestArea;
class QuestManBasic;
class QuestManHUD;

/// A giver shows nothing but the marks.
class QuestManGraphic : public BaseGraphic {};

/// What a quest giver shares with its canvases.
struct QuestManLocalData {
    /// Unset until the giver has started.
    Asset<QuestSettings> settings;
    std::shared_ptr<QuestDetails> details = std::make_shared<QuestDetails>();
    /// Unset for a quest without one.
    Ref<QuestArea> area;
    Ref<QuestManBasic> questManBasic;
    /// Everything has been handed in. It is not saved: the next deposit finds it out again.
    bool didComplete = false;
    /// Setting it drives the giver.
    ObservedValue<QuestState> State;
    Ref<QuestManHUD> hud;
    Ref<QuestManGraphic> graphic;
    Ref<BaseInteraction> interaction;
    Event<> OnExitButtonClick;

    void Describe(Fields& fields);

    /// Its need is a level of the farm, which no area can provide.
    bool IsFarmQuest() const {
        return details->name == QuestNameLibrary::OceanConquest || details->name == QuestNameLibrary::WantMore;
    }
};

}  // namespace zarv
