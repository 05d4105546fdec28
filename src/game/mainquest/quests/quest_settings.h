#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

/// The configuration asset of one quest.
struct QuestSettings {
    QuestNameLibrary questName{};
    QuestNameLibrary conditionQuestName{};
    int questIndex = 0;
    /// The indicators point at the giver from this player level on, counted from 0, and only in the sea `mapLevel`.
    int questRequiredLevel = 1;
    int mapLevel = 1;
    std::string header;
    std::string title;
    std::string description;
    std::string hint;
    QuestNeed need;
    QuestReward reward;
    /// What the giver shows while the quest is locked.
    Sprite infoIcon;
    std::string infoTitle;
    std::string infoDescription;

    void Describe(Fields& fields);

    /// Gives the quest these names, texts and reward, and a new need with no progress. Its state and flags stay.
    void ApplyTo(QuestDetails& quest) const;
};

}  // namespace zarv
