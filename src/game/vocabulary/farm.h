#pragma once

#include <optional>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/fields.h"

namespace zarv {

/// Saved by number: add members at the end only.
ZARV_ENUM(FarmType, Null, A, Level6BottlePurple, Level7FishBone, Level9GreenEssence, Level9RedEssence,
          Level9PurpleEssence, Level9ShellBlue, Level9DeepBone, Level9FishBone);

/// The state of one farm.
struct FarmDetails {
    FarmType type{};
    int level = 0;
    float collectedAmount = 0;
    float maxCapacity = 0;
    int maxUpgradeCount = 0;
    int upgradeIncomeLevel = 0;
    int upgradeCapacityLevel = 0;
    std::optional<std::string> exitTime{};  ///< Local date text from which offline income counts.

    void Describe(Fields& fields) {
        fields("type", type)("level", level)("collectedAmount", collectedAmount)("maxCapacity", maxCapacity);
        fields("maxUpgradeCount", maxUpgradeCount)("upgradeIncomeLevel", upgradeIncomeLevel);
        fields("upgradeCapacityLevel", upgradeCapacityLevel)("exitTime", exitTime);
    }
};

}  // namespace zarv
