/*
 * Describes the converters: their kinds, their states, and the record that ties a state to
 * collected progress, timing and upgrades. Both structs pass their fields to Fields under text
 * names.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fields.h"

namespace zarv {

ZARV_ENUM(ConverterType, MeltingField, MoldField, ResearchFacility);

ZARV_ENUM(ConverterState, Inactivated, PreQuest, Idle, Converting, Collect);

ZARV_ENUM(ConverterUpgradeType, DroneCatchingSpeed, Capacity, ReagentDrop, Efficiency, ReagentIncome, CatchingSpeed,
          CargoCapacity);

struct ConverterUpgradeData {
    ConverterUpgradeType type{};
    int level = 0;
    double value = 0;

    void Describe(Fields& fields) { fields("type", type)("level", level)("value", value); }
};

/// The state of one converter.
struct ConverterData {
    ConverterState state{};
    float currentCollect = 0;
    bool didLevelUpBuilding = false;
    // Empty when no leaving time is recorded, which keeps that case apart from any real date text.
    std::optional<std::string> offlineTime{};  ///< Local date text of leaving.
    float lastConvertTime = 0;
    // Each entry names its own upgrade type, so its position in the list need not carry that
    // meaning.
    std::vector<ConverterUpgradeData> upgradesData{};

    void Describe(Fields& fields) {
        fields("state", state)("currentCollect", currentCollect)("didLevelUpBuilding", didLevelUpBuilding);
        fields("offlineTime", offlineTime)("lastConvertTime", lastConvertTime)("upgradesData", upgradesData);
    }
};

}  // namespace zarv
