/*
 * Turns the player's saved upgrade levels into table rows with prices, and raises those levels.
 * Construct has to run before any level is read, because the static getters go through the
 * repository it stores. A saved level is clamped to a row by CurrentRow, and PricedRow then copies
 * that row and scales its costs. Raising a level writes to the repository first and then raises
 * two events.
 */
#include "game/economy/upgrades/upgrade_manager.h"

#include <algorithm>

#include "game/app/events/upgrade_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/configs_container.h"
#include "game/economy/wallet/price.h"

namespace zarv {

void UpgradeManager::Construct(RDataUpgrade& repository) {
    *upgradeData = repository;
    *marketCostMultiplier = RemoteManager::GetMarketCostMultiplier();
    GetConfigs(UpgradeType::CatchingSpeed).ConvertString(RemoteManager::GetPlayerUpgradeCatcingSpeed());
    GetConfigs(UpgradeType::HP).ConvertString(RemoteManager::GetPlayerUpgradeHp());
    GetConfigs(UpgradeType::CargoCapacity).ConvertString(RemoteManager::GetPlayerUpgradeStomachCapacity());
    GetConfigs(UpgradeType::MoveSpeed).ConvertString(RemoteManager::GetPlayerUpgradeSwimSpeed());
    GetConfigs(UpgradeType::CatchingTentacles).ConvertString(RemoteManager::GetPlayerUpgradeTentacleCount());
    GetConfigs(UpgradeType::CatchingRadius).ConvertString(RemoteManager::GetPlayerUpgradeTentacleLength());
}

GeneralUpgradeConfigs& UpgradeManager::GetConfigs(UpgradeType type) {
    for (const GeneralUpgrade& upgrade : ConfigsContainer::GeneralUpgradeCollections().upgrades) {
        if (upgrade.type == type) return *upgrade.configs;
    }
    throw KeyNotFoundError(fmt::format("the upgrade {} is not configured", type));
}

std::pair<int, int> UpgradeManager::GetCurrentAndMaxLevel(UpgradeType type) {
    return {GetUpgradeLevel(type), GetMaxLevel(type)};
}

UpdateSettings UpgradeManager::GetNextSettings(UpgradeType type) {
    // With five rows the last index is 4: level 3 gives row 4, and level 4 gives min(5, 4), which
    // is row 4 again.
    return PricedRow(type, std::min(CurrentRow(type) + 1, GetMaxLevel(type)));
}

void UpgradeManager::IncreaseUpgradeLevel(UpgradeType type) {
    (*upgradeData)->SetUpgradeLevel(type, HasMaxLevel(type) ? GetMaxLevel(type) : GetUpgradeLevel(type) + 1);
    OnUpgradeLevelIncreased.Invoke(type);
    EventManager::Upgrade::OnUpgradeIncreased.Invoke(type);
}

int UpgradeManager::CurrentRow(UpgradeType type) {
    // An empty table has a maximum of -1, which becomes row 0 here, so the caller's at() throws
    // instead of reading past the end.
    return std::max(0, std::min(GetUpgradeLevel(type), GetMaxLevel(type)));
}

UpdateSettings UpgradeManager::PricedRow(UpgradeType type, int row) {
    // Scaling a copy leaves the table at its configured prices, so calls do not compound. At a
    // multiplier of 1.5, a cost of 5 gives 7.5 and so 8, while 3 gives 4.5 and so 4.
    UpdateSettings priced = GetUpgradeSettings(type).at(row);
    for (CurrencyAmount& cost : priced.currencies) {
        cost.currencyValue = MultipliedPrice(cost.currencyValue, *marketCostMultiplier);
    }
    return priced;
}

}  // namespace zarv
