/*
 * Holds the data that describes the shop: global settings, panels, and the tiles inside the
 * panels. A panel has a type and a separate tile container for each kind of content: upgrades,
 * currency and special. The remote structures are the shapes into which server values are read
 * before ReadRemote copies them onto a panel's tiles and products. Each Describe lists a
 * structure's fields under their names, and those names are what stored or remote data must use.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/asset.h"
#include "engine/scene/template.h"
#include "game/shop/purchase/r_product_data.h"
#include "game/vocabulary/currency_amount.h"
#include "game/vocabulary/offer_name.h"
#include "game/vocabulary/runtime_event_type.h"
#include "game/vocabulary/shop.h"
#include "game/vocabulary/update_settings.h"

namespace zarv {

/// One tile of a currency panel.
struct ShopPanelItemForCurrency {
    IAPurchaseType iaPurchaseType = IAPurchaseType::Free;
    bool isBundle = false;
    bool isEvent = false;
    // The key by which remote prices find this tile, so two tiles with the same name get the same
    // prices.
    OfferName offerName{};
    // What the shop controller compares when it is asked to open the shop at a currency.
    CurrencyType currencyType{};
    /// The price of an item paid with currency: the first entry is charged.
    std::vector<CurrencyAmount> currencyAmounts;
    // May be null: the keys panel skips such a tile when it applies remote amounts.
    Asset<RProductData> productData;

    void Describe(Fields& fields) {
        fields("iaPurchaseType", iaPurchaseType)("isBundle", isBundle)("isEvent", isEvent)("offerName", offerName)(
            "currencyType", currencyType)("currencyAmounts", currencyAmounts)("productData", productData);
    }
    bool IsFreeItem() const { return iaPurchaseType == IAPurchaseType::Free; }
    bool IsCurrencyItem() const { return iaPurchaseType == IAPurchaseType::Currency; }
    // Money is the purchase type named Dravenlo; the other two predicates cover free tiles and
    // tiles paid with currency.
    bool IsMoneyItem() const { return iaPurchaseType == IAPurchaseType::Dravenlo; }
};

/// A shop upgrade's table: row L is the percentage at level L and the price of the next.
struct ShopUpgrades {
    // At level 2, for example, row 2 gives both the percentage in force and the price of reaching
    // level 3.
    std::vector<UpdateSettings> upgrades;

    void Describe(Fields& fields) { fields("upgrades", upgrades); }
};

struct ShopPanelItemForUpgrade {
    ShopUpgradeType shopUpgradeType{};
    Sprite icon;
    std::string description;
    Asset<ShopUpgrades> upgrades;

    void Describe(Fields& fields) {
        fields("shopUpgradeType", shopUpgradeType)("icon", icon)("description", description)("upgrades", upgrades);
    }
};

struct ShopPanelItemForSpecial {
    // Unlike a currency tile, which starts as free, a special one is a money purchase unless its
    // data says otherwise.
    IAPurchaseType iaPurchaseType = IAPurchaseType::Dravenlo;
    Asset<RProductData> productData;

    void Describe(Fields& fields) { fields("iaPurchaseType", iaPurchaseType)("productData", productData); }
};

/// The prices of one offer, as remote configuration gives them.
struct ShopCurrencyData {
    OfferName offerName{};
    // Replaces a tile's list as a whole, so it must contain every price the tile needs, with the
    // one to charge first.
    std::vector<CurrencyAmount> currencyAmounts;

    void Describe(Fields& fields) { fields("offerName", offerName)("currencyAmounts", currencyAmounts); }
};

struct IapReward {
    IAPNames iapName{};
    // Becomes the amount of the product's first grant; it is not added to the authored amount.
    double grantAmount = 0;

    void Describe(Fields& fields) { fields("iapName", iapName)("grantAmount", grantAmount); }
};

struct IapPanelRewardsRemote {
    // An empty list means no change to the keys panel.
    std::vector<IapReward> iapRewards;

    void Describe(Fields& fields) { fields("iapRewards", iapRewards); }
};

struct FreeCurrencyRewardMultiplier {
    CurrencyType type{};
    float rewardMultiplier = 1;

    void Describe(Fields& fields) { fields("type", type)("rewardMultiplier", rewardMultiplier); }
};

struct IapFreeCurrenciesRemote {
    std::vector<FreeCurrencyRewardMultiplier> freeCurrencyRewardMultipliers;

    void Describe(Fields& fields) { fields("freeCurrencyRewardMultipliers", freeCurrencyRewardMultipliers); }
};

/// One panel of the shop.
struct ShopPanelConfigs {
    // Also selects which remote values apply: Keys and Energy have their own, and any other name
    // reads none.
    ShopPanelNames panelName = ShopPanelNames::None;
    std::string title;
    ShopPanelType shopPanelType = ShopPanelType::Currency;
    Sprite panelItemsBackground;
    Sprite panelMainBackground;
    std::vector<ShopPanelItemForUpgrade> shopPanelForUpgrades;
    std::vector<ShopPanelItemForCurrency> shopPanelForCurrency;
    ShopPanelItemForSpecial shopPanelForSpecial;
    // The last prices read. They remain in use when newer text is missing or unreadable.
    std::vector<ShopCurrencyData> shopCurrencyDataList;
    // The fallback text, parsed when remote configuration gives an empty string.
    std::string jsonStr;

    void Describe(Fields& fields) {
        fields("panelName", panelName)("title", title)("shopPanelType", shopPanelType)(
            "panelItemsBackground", panelItemsBackground)("panelMainBackground", panelMainBackground)(
            "shopPanelForUpgrades", shopPanelForUpgrades)("shopPanelForCurrency", shopPanelForCurrency)(
            "shopPanelForSpecial", shopPanelForSpecial)("shopCurrencyDataList", shopCurrencyDataList)("jsonStr",
                                                                                                      jsonStr);
    }

    bool IsCurrencyPanel() const { return shopPanelType == ShopPanelType::Currency; }
    bool IsUpgradePanel() const { return shopPanelType == ShopPanelType::Upgrade; }
    // The main tab also relies on this to place an event's panel after the special ones at the
    // top.
    bool IsSpecialPanel() const { return shopPanelType == ShopPanelType::Special; }

    /// The keys panel's grants and the energy panel's prices, from remote configuration.
    void ReadRemote();
    void DeserializeJson(std::string text);
    static void UpdateShopDataListFromCurrencyItems(std::vector<ShopPanelItemForCurrency>& items,
                                                    const std::vector<ShopCurrencyData>& data);

private:
    void ForPanelKeys();
    void ForPanelEnergy();
};

/// The panels that one live event adds to the shop's main tab while it runs.
struct ShopEventPanelsConfigs {
    // Compared with the running event's type. Several entries may share a type, and then the
    // panels of all of them are added.
    RuntimeEventType eventType = RuntimeEventType::None;
    std::vector<Asset<ShopPanelConfigs>> configs;

    void Describe(Fields& fields) { fields("eventType", eventType)("configs", configs); }
};

/// The shop as a whole.
struct ShopGlobalConfigs {
    // In seconds, so the default is one hour.
    float freeCurrencyCountdownSeconds = 3600;
    std::string mainTabName = "Shop";
    // Shown on the tab's button and also in the message for a locked tab: "Opens with a Coral Sea
    // catch".
    std::string level1TabName = "Coral Sea";
    std::string level2TabName = "Deep Sea";
    std::string topUpTitle;
    std::string topUpDescription;
    std::string confirmPurchaseTitle;
    // The currencies that can open in this tab. Gaining one that is not listed has no effect on
    // the tab, and the order here is the order in which owned currencies open when nothing is
    // saved.
    std::vector<CurrencyType> level1TabCurrencies;
    std::vector<CurrencyType> level2TabCurrencies;
    /// The panel that a live event's configurations are shown in.
    Template eventShopPanelTemplate;
    std::vector<ShopEventPanelsConfigs> eventPanelConfigs;

    void Describe(Fields& fields) {
        fields("freeCurrencyCountdownSeconds", freeCurrencyCountdownSeconds)("mainTabName", mainTabName)(
            "level1TabName", level1TabName)("level2TabName", level2TabName)("topUpTitle", topUpTitle)(
            "topUpDescription", topUpDescription)("confirmPurchaseTitle", confirmPurchaseTitle)(
            "level1TabCurrencies", level1TabCurrencies)("level2TabCurrencies", level2TabCurrencies)(
            "eventShopPanelTemplate", eventShopPanelTemplate)("eventPanelConfigs", eventPanelConfigs);
    }
};

}  // namespace zarv
