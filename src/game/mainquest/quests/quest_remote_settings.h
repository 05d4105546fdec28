#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/quest_name_library.h"

namespace zarv {

/// What the remote configuration puts in place of one quest's settings.
struct QuestRemoteData {
    QuestNameLibrary questName{};
    QuestNameLibrary questConditionName{};
    CurrencyType needType{};
    double needAmount = 0;
    CurrencyType rewardType{};
    double rewardAmount = 0;
    CurrencyType extraRewardType{};
    double extraRewardAmount = 0;
    float adRewardMultiply = 0;

    void Describe(Fields& fields);
};

struct QuestRemoteSettings {
    std::vector<QuestRemoteData> remoteDataList;
    /// The list as JSON, for when there is no remote text.
    std::string jsonStr;

    void Describe(Fields& fields) { fields("remoteDataList", remoteDataList)("jsonStr", jsonStr); }

    /// Keeps the list, with a warning, when the text is no list of records. The stored text stands in for an empty
    /// one, once.
    void DeserializeJson(const std::string& text);
    /// Stores and logs the list as JSON, to author the stored text.
    void SerializeJson();
};

}  // namespace zarv
