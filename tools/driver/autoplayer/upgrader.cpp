/*
 * Finds the cheapest upgrade that the wallet can pay for and buys it in the upgrade panel. Pursue
 * and UsePanel both search afresh, so the panel is opened only for an affordable card, and closed
 * when none is left or its button yields no deed.
 */
#include "driver/autoplayer/upgrader.h"

#include "game/economy/upgrades/upgrade_manager.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {
namespace {

std::optional<UpgradeType> CheapestAffordable() {
    std::optional<UpgradeType> cheapest;
    double lowestPrice = 0;
    for (const UpgradeType type : EnumValues<UpgradeType>()) {
        const std::vector<CurrencyAmount> costs = UpgradeManager::GetCurrentSettings(type).currencies;
        if (UpgradeManager::HasMaxLevel(type) || !EconomyManager::HasEnoughCurrencies(costs)) continue;
        const double price = costs.empty() ? 0 : costs.front().currencyValue;
        // On a tie the earlier type stays: of 50, 30 and 30 the second wins.
        if (cheapest && price >= lowestPrice) continue;
        cheapest = type;
        lowestPrice = price;
    }
    return cheapest;
}

}  // namespace

Deed Upgrader::UsePanel() {
    if (!hands.Button("Upgrades/Close")) return {};
    if (const std::optional<UpgradeType> card = CheapestAffordable()) {
        if (const Deed deed = Press(fmt::format("Upgrades/{}/Buy", *card))) return deed;
    }
    return Press("Upgrades/Close");
}

Deed Upgrader::Pursue() {
    return CheapestAffordable() ? Press("OpenUpgrades") : Deed();
}

}  // namespace zarv
