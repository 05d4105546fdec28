#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "game/vocabulary/quest.h"
#include "game/vocabulary/quest_name_library.h"
#include "game/vocabulary/quest_transform.h"

namespace zarv {

/// A live quest. Its site, the active list, the indicators and the HUD all share one by `std::shared_ptr`.
struct QuestDetails {
    QuestNameLibrary name{};
    QuestNameLibrary conditionQuestName{};  ///< Must be completed before this one is offered.
    bool fullComplete = false;              ///< The reward has been handed out.
    bool didShowFirstTimeHint = false;
    Ref<QuestTransform> baseTransform{};    ///< The indicators' target when there is no other.
    Ref<QuestTransform> objectTransform{};  ///< Where the player should go now.
    std::string header{};
    std::string title{};
    std::string description{};
    std::string hint{};
    std::shared_ptr<QuestNeed> need = std::make_shared<QuestNeed>();  ///< Shared with the saved quest record.
    QuestReward reward{};
    int questIndex = 0;
    QuestIndicatorType indicatorType{};
    QuestState state{};
    Event<> OnNeededCurrencyCollected{};

    void Describe(Fields& fields) {
        fields("name", name)("conditionQuestName", conditionQuestName)("fullComplete", fullComplete);
        fields("didShowFirstTimeHint", didShowFirstTimeHint)("baseTransform", baseTransform);
        fields("objectTransform", objectTransform)("header", header)("title", title)("description", description);
        fields("hint", hint)("need", need)("reward", reward)("questIndex", questIndex);
        fields("indicatorType", indicatorType)("state", state);
    }
};

}  // namespace zarv
