/*
 * Listens for level rises from the upgrade manager and passes them to analytics while
 * sendUpgradeData is on.
 */
#include "game/economy/upgrades/upgrade_r_analytics.h"

#include "game/app/analytics/r_analytics.h"
#include "game/vocabulary/upgrade_type_event.h"

namespace zarv {

void UpgradeRAnalytics::Construct(UpgradeManager& upgradeManager) {
    upgradeManager.OnUpgradeLevelIncreased.Add(this, &UpgradeRAnalytics::Report);
}

void UpgradeRAnalytics::Report(UpgradeType type) {
    if (!sendUpgradeData) return;
    // The new level is already stored when the event arrives. An increase at the last level is
    // announced too, so that level is reported again.
    RAnalytics::Upgrade::UpgradeMade(UpgradeTypeEvent::main_upgrade, type, UpgradeManager::GetUpgradeLevel(type),
                                     UpgradeManager::GetCurrentLevelValue(type));
}

}  // namespace zarv
