#pragma once

#include <memory>
#include <string>

#include "engine/core/fields.h"
#include "game/vocabulary/quest.h"

namespace zarv {

/// What a completed quest has yet to pay, while its pop-up waits to be collected.
ZARV_ENUM(QuestDebt, None, Reward, Farm);

/// The saved part of a quest.
struct QuestDetailData {
    bool isQuestCompleted = false;
    bool isShowFirstTimeHint = false;
    std::shared_ptr<QuestNeed> questNeed{};  ///< Null until the quest is first saved.
    QuestState state{};
    QuestDebt debt{};

    void Describe(Fields& fields) {
        fields("isComplete", isQuestCompleted)("isHint", isShowFirstTimeHint)("need", questNeed)("state", state);
        fields("debt", debt, {.omitDefault = true});
    }
};

struct QuestData {
    std::string questName{};
    std::shared_ptr<QuestDetailData> questDetailData{};

    void Describe(Fields& fields) { fields("name", questName)("detail", questDetailData); }
};

/// A control panel's current sub-quest, saved under the panel's name.
struct SerialQuestData : QuestData {
    int currentQuestIndex = 0;  ///< -1 for a panel that was never saved.

    void Describe(Fields& fields) {
        QuestData::Describe(fields);
        fields("indx", currentQuestIndex);
    }
};

}  // namespace zarv
