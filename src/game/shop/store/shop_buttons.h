#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_view.h"
#include "game/economy/stats/stat_map.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/shop.h"

namespace zarv {

class UIShopController;

/// The HUD's shop button, with a badge while a free gift waits and one while a day sale runs.
class UIShopButtonOpener : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("uiView", uiView)("notification", notification)("saleGo", saleGo)("button", button)("shopController",
                                                                                                   shopController);
    }
    void OnEnable() override;
    void OnDisable() override;

    void Show();
    void Hide();
    void CheckForNotification();
    void ShowSaleBadge();
    void OnClicked();

private:
    Ref<UiView> uiView;
    Ref<Object> notification;
    Ref<Object> saleGo;
    Ref<Button> button;
    Ref<UIShopController> shopController;
};

class UIShopButtonCloser : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("button", button)("shopController", shopController); }
    void OnEnable() override;
    void OnDisable() override;
    void OnClicked();

private:
    Ref<Button> button;
    Ref<UIShopController> shopController;
};

/// Which stat each of the shop's upgrades raises, and how.
using IAPStatMapDataSO = StatMapSO<ShopUpgradeType>;

/// The shop's upgrades as bonuses of the creature's stats.
class IAPShopStatMapping : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("statMapData", statMapData); }
    void Construct();
    void Initialize();
    void OnUpgrade(ShopUpgradeType upgrade);

private:
    Asset<IAPStatMapDataSO> statMapData;
};

/// A small button on a currency of the HUD's bar: shown for what the shop sells, and a tap opens it there.
class UIShopSender : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("currencyType", currencyType); }
    void OnCreate() override;

    void CheckThisCurrencyOnTab(CurrencyType currency);
    /// Any currency's change: which one does not matter, the sender checks its own.
    void CheckThisCurrency(CurrencyType changed);
    void OnClicked();

private:
    CurrencyType currencyType = CurrencyType::c_fishbone;
    Ref<Button> sendButton;
    Ref<Image> buttonImage;
};

}  // namespace zarv
