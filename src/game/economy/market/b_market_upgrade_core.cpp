/*
 * Connects the general upgrade panel to the black market repository. Loading builds the panel's
 * state from one record per item, and saving writes each item's level back together with the panel
 * level. Purchases and level-ups are passed on from the core's own events to the game-wide ones.
 */
#include "game/economy/market/b_market_upgrade_core.h"

#include "engine/core/format.h"
#include "game/app/events/player_events.h"
#include "game/app/remote/r_remote.h"
#include "game/economy/panel/upgrade_texts.h"
#include "game/framework/colors.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

std::string BMarketUpgradeData::GetDescription(int panelLevel, int itemLevel) const {
    const auto valueAt = [&](int level) { return ToCurrencyFormat(GetUpgradeValue(panelLevel, level), 2, 0); };
    const std::string highlight = ColorHelper::GreenYellowHtml();
    // With a maximum of 5, an item at level 2 shows its values at 2 and 3; at level 5 there is no
    // next value to show.
    if (itemLevel < GetUpgradeMaxLevel(panelLevel)) {
        return Format(description, valueAt(itemLevel), highlight, valueAt(itemLevel + 1));
    }
    return Format(maxDescription + " " + upgrade_texts::MaxMark(), valueAt(itemLevel));
}

void BMarketUpgradeCore::Describe(Fields& fields) {
    BaseUpgradeCore::Describe(fields);
    fields("marketType", marketType);
}

void BMarketUpgradeCore::Construct(RDataBlackMarket& repository) {
    // Must come before `Initialize`, which loads through this repository.
    blackMarketData = repository;
    priceMultiplier = RRemote::GetRemote<float>(Remotes::black_market_cost_multiplier, 1);
    Initialize();
    OnItemUpgraded.Add(
        this, [](BlackMarketUpgradeType type) { BMarketBusSystem::OnBlackMarketUpgradePurchased.Invoke(type); });
    OnLevelUp.Add(this, &BMarketUpgradeCore::AnnounceLevel);
}

BMarketUpgradeSaveData BMarketUpgradeCore::OnLoadData() {
    BMarketUpgradeSaveData data;
    // The clamp keeps a saved level within the tables if the configuration has fewer levels than
    // the save. Item levels are copied as they are, since `GetUpgradeItemLevel` clamps them on
    // reading.
    if (marketType == zarv::MarketType::Black)
        data.Level = std::clamp(blackMarketData->GetBlackMarketLevel(), 0, Configuration().MaxPanelLevel());
    for (const BMarketUpgradeData& item : Configuration().Items()) {
        const BlackMarketUpgradeType type = item.UpgradeType();
        data.SetUpgradeLevel(type, blackMarketData->GetUpgradeDetails(type).currentUpgradeLevel);
    }
    // Listeners run before the data is returned, so they can't yet read the loaded levels from
    // this core.
    EventManager::Player::OnPlayerGraphicsUpdated.Invoke();
    return data;
}

void BMarketUpgradeCore::OnSaveData(const BMarketUpgradeSaveData& data) {
    for (const auto& [type, level] : data.Upgrades) {
        // The record is read first so that its other fields survive the write.
        MarketUpgradeDetails details = blackMarketData->GetUpgradeDetails(type);
        details.currentUpgradeLevel = level;
        details.marketLevel = data.Level;
        blackMarketData->SetUpgradeDetails(type, details);
    }
}

void BMarketUpgradeCore::AnnounceLevel(int level) {
    EventManager::Player::OnPlayerGraphicsUpdated.Invoke();
    BMarketBusSystem::OnBlackMarketLevelUp.Invoke(marketType, level);
}

}  // namespace zarv
