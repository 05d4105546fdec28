#pragma once

#include <utility>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "game/economy/upgrades/general_upgrade_collections.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_upgrade.h"

namespace zarv {

/// The six upgrades of the creature: what a level is worth and costs, and which level the player has. Levels count
/// from 0. It takes no payment: the buyer pays `GetCurrentSettings(type).currencies` and then raises the level.
class UpgradeManager : public RBehaviour {
public:
    /// Raised before the hub's `OnUpgradeIncreased`, so the stats are up to date by the time that is heard.
    Event<UpgradeType> OnUpgradeLevelIncreased;

    /// Takes the price multiplier and any replacement tables from the remote configuration.
    void Construct(RDataUpgrade& repository);
    static bool HasData() { return static_cast<bool>(*upgradeData); }

    /// Throws `KeyNotFoundError` for an upgrade that is not configured.
    static GeneralUpgradeConfigs& GetConfigs(UpgradeType type);
    static const std::vector<UpdateSettings>& GetUpgradeSettings(UpgradeType type) { return GetConfigs(type).upgrades; }

    /// As saved, which may lie beyond a table that has since been shortened.
    static int GetUpgradeLevel(UpgradeType type) { return (*upgradeData)->GetUpgradeLevel(type); }
    static int GetUpgradeLevelByType(UpgradeType type) { return GetUpgradeLevel(type); }
    static int GetMaxLevel(UpgradeType type) { return static_cast<int>(GetUpgradeSettings(type).size()) - 1; }
    static std::pair<int, int> GetCurrentAndMaxLevel(UpgradeType type);
    static bool HasMaxLevel(UpgradeType type) { return GetUpgradeLevel(type) >= GetMaxLevel(type); }

    static float GetCurrentLevelValue(UpgradeType type) { return GetUpgradeSettings(type).at(CurrentRow(type)).value; }
    /// The present value, and the price to pay for the next level.
    static UpdateSettings GetCurrentSettings(UpgradeType type) { return PricedRow(type, CurrentRow(type)); }
    /// The same for the next level; at the last level, the last row again.
    static UpdateSettings GetNextSettings(UpgradeType type);

    /// Stops at the last level, and is announced even then.
    void IncreaseUpgradeLevel(UpgradeType type);

private:
    static int CurrentRow(UpgradeType type);
    static UpdateSettings PricedRow(UpgradeType type, int row);

    static inline Static<Ref<RDataUpgrade>> upgradeData;
    static inline Static<float> marketCostMultiplier{[] { return 1.f; }};
};

}  // namespace zarv
