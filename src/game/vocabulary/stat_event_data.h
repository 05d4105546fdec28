/*
 * Keeps permanent stat bonuses in one flat list that is appended to and filtered by stat on
 * request, so there is no index to keep in step.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "game/vocabulary/stat_name.h"

namespace zarv {

/// What granted a stat bonus.
ZARV_ENUM(EventType, ControlPanel, Milestone, Task, MilestoneTask);

ZARV_ENUM(StatCalculationType, Additive, Ratio, Multiply);

/// A permanent stat bonus.
struct StatEventData {
    EventType eventType{};
    StatName statName{};
    StatCalculationType calculationType{};
    double value = 0;
    std::optional<std::string> info{};

    void Describe(Fields& fields) {
        fields("eventType", eventType)("statName", statName)("calculationType", calculationType)("value", value);
        fields("info", info);
    }
};

struct StatEventDataList {
    std::vector<StatEventData> allEventData{};

    void AddData(const StatEventData& data) { allEventData.push_back(data); }

    // Copies the whole list and erases the other stats' entries, so editing the result leaves
    // `allEventData` alone. Order and duplicates are kept: from HP, Income, HP, a request for HP
    // returns the first and third, and an unmatched stat gives an empty vector.
    std::vector<StatEventData> GetEventDataWithType(StatName stat) const {
        std::vector<StatEventData> found = allEventData;
        std::erase_if(found, [stat](const StatEventData& data) { return data.statName != stat; });
        return found;
    }

    void Describe(Fields& fields) { fields("allEventData", allEventData); }
};

}  // namespace zarv
