#pragma once

#include <vector>

#include "game/economy/stats/stat_manager.h"

namespace zarv {

/// Says that an upgrade's value is a bonus of a stat, and of which kind.
template <NamedEnum TUpgrade>
struct StatMapDataItem {
    StatName statName{};
    TUpgrade upgradeName{};
    StatCalculationType calculationType{};

    void Describe(Fields& fields) {
        fields("statName", statName)("upgradeName", upgradeName)("calculationType", calculationType);
    }
};

/// Ties one feature's upgrades to the stats that they raise. An upgrade may raise several.
template <NamedEnum TUpgrade>
struct StatMapSO {
    std::vector<StatMapDataItem<TUpgrade>> statMapDataItems;

    /// Makes `value` the upgrade's bonus in each of its stats, in place of the one it gave before.
    void Apply(TUpgrade upgrade, double value) const {
        for (const StatMapDataItem<TUpgrade>& item : statMapDataItems) {
            if (item.upgradeName != upgrade) continue;
            StatManager::GetStatByName(item.statName).AddToList(item.calculationType, upgrade, value);
        }
    }

    void Describe(Fields& fields) { fields("statMapDataItems", statMapDataItems); }
};

}  // namespace zarv
