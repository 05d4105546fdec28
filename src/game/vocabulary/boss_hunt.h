/*
 * Holds the saved shape of a boss hunt: BossHuntData counts completed hunts and lists upgrades,
 * each entry carrying its own type, level and value. Describe passes every field to Fields under a
 * text name.
 */
#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fields.h"

namespace zarv {

ZARV_ENUM(BossHuntTypes, None, Brumaloth, CrabBoss);

ZARV_ENUM(BossHuntUpgradeTypes, Caught, Damage);

struct BossHuntUpgradeData {
    BossHuntUpgradeTypes type{};
    int level = 0;
    double value = 0;

    void Describe(Fields& fields) { fields("type", type)("level", level)("value", value); }
};

/// The progress of one hunt.
struct BossHuntData {
    int huntCount = 0;  ///< Hunts completed.
    std::vector<BossHuntUpgradeData> upgrades{};

    void Describe(Fields& fields) { fields("huntCount", huntCount)("upgrades", upgrades); }
};

}  // namespace zarv
