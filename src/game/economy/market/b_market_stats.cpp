/*
 * Pushes a market's item values and its level bonus into the stats, once at injection and then on
 * the core's events. The core must have loaded its save by then, since both components read its
 * levels at once.
 */
#include "game/economy/market/b_market_stats.h"

namespace zarv {

void BMarketUpgradeStatMapping::Construct() {
    ApplyAll();
    upgradeCore->OnItemUpgraded.Add(this, &BMarketUpgradeStatMapping::Apply);
    // A level-up puts the items back to level 0 under new tables, so every mapped stat changes.
    upgradeCore->OnLevelUp.Add(this, &BMarketUpgradeStatMapping::ApplyAll);
}

void BMarketUpgradeStatMapping::ApplyAll() {
    for (const auto& item : statMapData->statMapDataItems) Apply(item.upgradeName);
}

void BMarketLevelUpStatBonus::Construct() {
    upgradeCore->OnLevelUp.Add(this, &BMarketLevelUpStatBonus::Apply);
    Apply(upgradeCore->Level());
}

std::string BMarketLevelUpStatBonus::GetDescription() const {
    const BMarketLevelUpStatData* bonus = upgradeCore->Configuration().GetLevelStatBonus(upgradeCore->Level() + 1);
    return bonus ? bonus->description : std::string();
}

void BMarketLevelUpStatBonus::Apply(int level) {
    const BMarketLevelUpStatData* bonus = upgradeCore->Configuration().GetLevelStatBonus(level);
    // A level without a bonus leaves the earlier one in force.
    if (!bonus) return;
    StatManager::GetStatByName(bonus->statName)
        .AddToList(bonus->calculationType, BMarketLevelUpStatType::Default, bonus->value);
}

}  // namespace zarv
