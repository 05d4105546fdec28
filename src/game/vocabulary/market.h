#pragma once

#include "engine/core/enum.h"
#include "engine/core/fields.h"

namespace zarv {

/// The items of the markets. Saved by number: add members at the end only.
ZARV_ENUM(BlackMarketUpgradeType, Aquaman, Cargo, FreshMeat, IronFist, Greedy, Shield, Freezer, Regeneration, Hunger,
          Gluttony, LongTentacles, HyperActive, StrongBody, Recovery, Cooling, CoolingCapacity, LavaClaws, Starving,
          LuckyXp, GhostCatchSpeed, GhostTentacleCount, TrackerCatchSpeed, TrackerTrackerLength, CrabClawsCooldown,
          CrabClawsDamage);

/// The levels of one market item.
struct MarketUpgradeDetails {
    BlackMarketUpgradeType type{};
    int marketLevel = 0;  ///< The level of the item's panel.
    int lastMarketMaxLevel = 0;
    int currentUpgradeLevel = 0;  ///< The level of the item itself.

    void Describe(Fields& fields) {
        fields("type", type)("marketLevel", marketLevel)("lastMarketMaxLevel", lastMarketMaxLevel);
        fields("currentUpgradeLevel", currentUpgradeLevel);
    }
};

}  // namespace zarv
