/*
 * Overlays remote configuration on a panel's authored values. ReadRemote tries the keys panel and
 * the energy panel in turn, and each step checks the panel's name, so other panels pass through
 * unchanged. Keys replace the amounts that products grant, while energy replaces the prices on the
 * tiles.
 */
#include "game/shop/store/shop_configs.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/app/remote/remote_manager.h"

namespace zarv {

void ShopPanelConfigs::ReadRemote() {
    ForPanelKeys();
    ForPanelEnergy();
}

// Matches tiles to remote rewards by product name and overwrites the amount of the first grant
// only. The write goes through the product's grant data, not to a copy in the tile. Tiles without
// a product, a grant or a matching reward keep their amounts.
void ShopPanelConfigs::ForPanelKeys() {
    if (panelName != ShopPanelNames::Keys) return;
    const std::optional<IapPanelRewardsRemote> remote = RemoteManager::GetIapPanelKeys<IapPanelRewardsRemote>();
    if (!remote || remote->iapRewards.empty()) return;
    for (const ShopPanelItemForCurrency& item : shopPanelForCurrency) {
        if (!item.productData || !item.productData->grantData || item.productData->grantData->grants.empty()) continue;
        const auto reward = std::ranges::find(remote->iapRewards, item.productData->iapName, &IapReward::iapName);
        if (reward != remote->iapRewards.end())
            item.productData->grantData->grants.front().currencyAmount = reward->grantAmount;
    }
}

void ShopPanelConfigs::ForPanelEnergy() {
    if (panelName == ShopPanelNames::Energy) DeserializeJson(RemoteManager::GetEnergyShopCurrencyAmount());
}

// Empty text falls back to the panel's own jsonStr.
void ShopPanelConfigs::DeserializeJson(std::string text) {
    if (text.empty()) text = jsonStr;
    if (text.empty()) {
        Log::Warning("The energy panel has no prices to read, so it keeps its own.");
    } else {
        try {
            FillFromJson(text, shopCurrencyDataList);
        } catch (const std::exception& error) {
            // Remote text that is not a list of prices is a server's mistake: the panel keeps what it had.
            Log::Warning("The energy panel's prices are unreadable, so it keeps its own: {}", error.what());
        }
    }
    // Runs on every path, so after empty or unreadable text the tiles still take the prices that
    // the list holds.
    UpdateShopDataListFromCurrencyItems(shopPanelForCurrency, shopCurrencyDataList);
}

// Replaces the whole price list of each tile that has an entry with the same offer name; the
// others keep theirs. If two entries name the same offer, the later one wins.
void ShopPanelConfigs::UpdateShopDataListFromCurrencyItems(std::vector<ShopPanelItemForCurrency>& items,
                                                           const std::vector<ShopCurrencyData>& data) {
    for (ShopPanelItemForCurrency& item : items) {
        for (const ShopCurrencyData& entry : data) {
            if (entry.offerName == item.offerName) item.currencyAmounts = entry.currencyAmounts;
        }
    }
}

}  // namespace zarv
