/*
 * Makes the shop's component types known to the registry, grouped into purchase, subscription,
 * store and deals. A type has to be added here, or by another registration, before the registry
 * can know it; compiling it in is not enough.
 */
#include "game/shop/components.h"

#include "engine/scene/registry.h"
#include "game/shop/deals/offer_deal.h"
#include "game/shop/deals/offer_deal_button_stack.h"
#include "game/shop/deals/offer_deal_loop.h"
#include "game/shop/deals/offer_deal_manager.h"
#include "game/shop/deals/offer_deal_panels.h"
#include "game/shop/purchase/r_purchase.h"
#include "game/shop/purchase/r_purchase_manager.h"
#include "game/shop/purchase/store_sheet.h"
#include "game/shop/purchase/subscription_panels.h"
#include "game/shop/purchase/subscription_system.h"
#include "game/shop/store/iap_free_currency_ad_handler.h"
#include "game/shop/store/iap_shop_manager.h"
#include "game/shop/store/offer_manager.h"
#include "game/shop/store/shop_buttons.h"
#include "game/shop/store/shop_controller.h"
#include "game/shop/store/shop_dialogs.h"
#include "game/shop/store/shop_energy_page.h"

namespace zarv {

// Add takes several types at once, so the separate calls serve only to keep related types
// together. A new component joins the group it works with.
void RegisterShop(Registry& registry) {
    registry.Add<RPurchase, PurchaseController, StorePurchaseService, IAPLoadingUI, StoreSheet>();
    registry.Add<RPurchaseManager, RIAPButton, PrivacyButton, RestorePurchasesButton, TermsButton, NoADSAvaliableCloser,
                 CheckPurchaseAvailable>();
    registry.Add<SubscriptionSystem, SubscriptionView, SubscriptionIapView, SubscribePanelOpener, SubscribePanelCloser,
                 SubscribeButton, BaseSubscribePanelOpener, CrownController, CrownControllerUI,
                 SubscriptionDisableHelper>();
    registry.Add<OfferManager, IAPShopManager, IAPRAnalytics, IAPShopStatMapping>();
    registry.Add<UIShopController, UIShopTabMain, UIShopTabLevel1, UIShopTabLevel2, UIShopButtonTabs,
                 UIShopButtonOpener, UIShopButtonCloser, UIShopSender>();
    registry.Add<UIShopPanelCurrency, UIShopPanelSpecial, UIShopPanelUpgrade, IapSpecialPanelVisibilityHandler>();
    registry.Add<EnergyCargoCapacityShopVisibilityUI>();
    registry.Add<UIShopItemElementCurrencyWithMoney, UIShopItemElementCurrencyWithCurrency,
                 UIShopItemElementCurrencyWithFree, UIShopItemElementSpecial, UIShopItemElementUpgrade>();
    registry.Add<UIShopTopUpPurchaseWithCurrency, UIShopTopUpPurchaseWithMoney, UIShopConfirmPurchase>();
    registry.Add<OfferDealManager, OfferDealUIManager, OfferDealLoopController, OfferDealLoopDataHandler,
                 OfferDealLoopLogicHandler>();
    // Only the concrete kinds of deal are added, not their base OfferDeal. The data and logic
    // handlers are not split by kind: they work on the local data that each deal shares with them.
    registry.Add<OfferDealAd, OfferDealDaySale, OfferDealDirect, OfferDealPlusOne, OfferDealSelectable,
                 OfferDealDataHandler, OfferDealLogicHandler>();
    // Each of the five kinds above has a panel of its own here, while there is a single button
    // type. A new kind with its own panel needs an entry in both calls.
    registry.Add<OfferDealButton, OfferDealButtonStack, OfferDealPanelAd, OfferDealPanelDaySale, OfferDealPanelDirect,
                 OfferDealPanelPlusOne, OfferDealPanelSelectable, OfferSelectableItem>();
    // The free gift's video button, which the rewarded ads make.
    registry.Add<IapFreeCurrencyAdHandler>();
}

}  // namespace zarv
