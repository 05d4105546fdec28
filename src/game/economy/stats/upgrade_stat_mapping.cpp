/*
 * Feeds the value of each mapped upgrade into the stats once at the start, then again whenever an
 * upgrade's level rises.
 */
#include "game/economy/stats/upgrade_stat_mapping.h"

namespace zarv {

void UpgradeStatMapping::Construct(UpgradeManager& upgradeManager) {
    for (const auto& item : statMapData->statMapDataItems) Apply(item.upgradeName);
    upgradeManager.OnUpgradeLevelIncreased.Add(this, &UpgradeStatMapping::Apply);
}

void UpgradeStatMapping::Apply(UpgradeType upgrade) {
    statMapData->Apply(upgrade, UpgradeManager::GetCurrentLevelValue(upgrade));
}

}  // namespace zarv
