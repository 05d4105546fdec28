#pragma once

#include "game/companions/bots/bot_shop_configs.h"
#include "game/hud/views/ui_upgrade.h"

namespace zarv {

/// One row of a bot shop: what the next level brings, what it costs, how far the row has come, and the button.
class UIBotUpgrade : public UIUpgradeBase {
public:
    void Describe(Fields& fields) override;

    /// Keeps the row's own item when content set one.
    void Init(const BotShopItemConfig* item, BotShopArea area);
    void UpgradeButtonOnClick();

    BotShopUpdateType UpdateType() const { return itemConfig->updateType; }
    BotShopArea Area() const { return myArea; }
    bool CanBuy() const;

private:
    int AreaNumber() const { return static_cast<int>(myArea); }
    bool IsMaxLevel() const;
    void OnWalletChanged();
    void OnBotShopUpdated(BotShopUpdateType type, int area);
    void RefreshAll();
    void UpdateDescription();
    void UpdatePrices();
    void UpdateLevelBar();
    void UpdateButton();
    void ShowPrice(const CurrencyAmount& price, Image& currencyIcon, Text& amount) const;

    Asset<BotShopItemConfig> itemConfig;
    Ref<Button> btnUpgrade;
    Ref<Image> icon;
    Ref<Text> txtTitle;
    Ref<Text> txtDescription;
    Ref<Image> mainCurrencyIcon;
    Ref<Text> txtMainPrice;
    /// A `UICurrencyElement` for each part of a price beyond the main one.
    Template currencyTemplate;
    Ref<Transform> otherCurrenciesContainer;
    Ref<Image> levelFillBar;
    Ref<Text> FillBarText;
    Ref<Object> maxText;
    Ref<Object> cost;
    BotShopArea myArea = BotShopArea::CoralSea;
    BotShopType botShopType = BotShopType::CoralSeaBotShop;
    bool initialised = false;
};

}  // namespace zarv
