#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/framework/r_behaviour.h"
#include "game/shop/store/shop_configs.h"
#include "game/shop/store/shop_items.h"

namespace zarv {

class OfferManager;

/// A dialog that proposes what to buy when something cannot be paid.
class UIShopTopUpBase : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("uiView", uiView)("titleText", titleText)("descriptionText", descriptionText)("exitButton", exitButton);
    }
    void OnEnable() override;
    void OnDisable() override;

    void Initialise();
    virtual void SetOfferManagerToElements(OfferManager& offers) = 0;

protected:
    void Close();

    Ref<UiView> uiView;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Button> exitButton;
};

/// Packs of the missing currencies, bought with other currencies.
class UIShopTopUpPurchaseWithCurrency : public UIShopTopUpBase {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void SetOfferManagerToElements(OfferManager& offers) override;
    void OnIAPShopTopUpPurchaseWithCurrency(std::vector<CurrencyAmount> costs);

private:
    /// The first pack of `panelConfigs` that sells that offer for a currency.
    const ShopPanelItemForCurrency* FindPackForCurrency(OfferName offer) const;

    std::vector<Asset<ShopPanelConfigs>> panelConfigs;
    std::vector<Ref<UIShopItemElementCurrency>> elements;
    Ref<OfferManager> offerManager;
    /// Whether the last request filled a slot, and so showed the dialog.
    bool _isShowable = false;
};

/// The packs sold for money.
class UIShopTopUpPurchaseWithMoney : public UIShopTopUpBase {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void SetOfferManagerToElements(OfferManager& offers) override;
    void OnIAPShopTopUpPurchaseWithMoney();

private:
    std::vector<Ref<UIShopItemElementCurrency>> elements;
};

/// Asks before currency is spent in the shop.
class UIShopConfirmPurchase : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("titleText", titleText)("exitButton", exitButton)("purchaseButton", purchaseButton)("uiView", uiView)(
            "upgradeItem", upgradeItem)("currencyItem", currencyItem);
    }
    void OnEnable() override;
    void OnDisable() override;

    void Initialise();
    void CurrencyConfirmPurchase(UIShopItemElementCurrencyWithCurrency& item, Action onComplete);
    void UpgradeConfirmPurchase(UIShopItemElementUpgrade& item, Action onComplete);
    void OnExitClicked();
    void OnPurchaseClicked();

private:
    Ref<Text> titleText;
    Ref<Button> exitButton;
    Ref<Button> purchaseButton;
    Ref<UiView> uiView;
    Ref<UIShopItemElementUpgrade> upgradeItem;
    Ref<UIShopItemElementCurrencyWithCurrency> currencyItem;
    Action onComplete;
};

}  // namespace zarv
