/*
 * Covers or uncovers upgrade cards by comparing a current level with a required one. Both
 * conditions listen only while enabled and check at once on enabling, which makes up for changes
 * missed in between.
 */
#include "game/economy/market/card_locks.h"

#include "game/app/events/upgrade_events.h"
#include "game/economy/market/b_market_bus_system.h"
#include "game/economy/market/black_market_manager.h"
#include "game/economy/upgrades/upgrade_manager.h"

namespace zarv {

void MarketLevelCondition::OnEnable() {
    Check();
    // The event comes from every market, which does no harm as the check reads the black market's
    // level afresh. The core saves before it announces, so the new level is already there.
    BMarketBusSystem::OnBlackMarketLevelUp.Add(this, &MarketLevelCondition::Check);
    BMarketBusSystem::OnBlackMarketUpgradePurchased.Add(this, &MarketLevelCondition::Check);
}

void MarketLevelCondition::OnDisable() {
    BMarketBusSystem::OnBlackMarketLevelUp.RemoveAll(this);
    BMarketBusSystem::OnBlackMarketUpgradePurchased.RemoveAll(this);
}

void MarketLevelCondition::Check() {
    text->SetText(fmt::format("LEVEL UP BLACK MARKET TO {} TO UNLOCK UPGRADE", upgradeLevel));
    // The saved level counts from 0. With `upgradeLevel` 3, a saved 1 stays locked (2 < 3) and a
    // saved 2 unlocks.
    lockGo->SetActive(BlackMarketManager::GetBlackMarketLevel() + 1 < upgradeLevel);
}

void UpgradeLevelCondition::Describe(Fields& fields) {
    fields("upgradeType", upgradeType)("upgradeLevel", upgradeLevel)("lockGo", lockGo)("text", text);
    fields("lockText", lockText);
}

void UpgradeLevelCondition::OnEnable() {
    Check();
    EventManager::Upgrade::OnUpgradeIncreased.Add(this, &UpgradeLevelCondition::Check);
    BMarketBusSystem::OnBlackMarketUpgradePurchased.Add(this, &UpgradeLevelCondition::Check);
}

void UpgradeLevelCondition::OnDisable() {
    EventManager::Upgrade::OnUpgradeIncreased.RemoveAll(this);
    BMarketBusSystem::OnBlackMarketUpgradePurchased.RemoveAll(this);
}

void UpgradeLevelCondition::Check() {
    text->SetText(lockText);
    // Compared without an offset, unlike the market level above.
    lockGo->SetActive(UpgradeManager::GetUpgradeLevel(upgradeType) < upgradeLevel);
}

}  // namespace zarv
