#include "game/shop/components.h"

#include "engine/scene/registry.h"
#include "game/shop/purchase/r_purchase.h"
#include "game/shop/purchase/r_purchase_manager.h"
#include "game/shop/purchase/store_sheet.h"
#include "game/shop/purchase/subscription_panels.h"
#include "game/shop/purchase/subscription_system.h"

namespace zarv {

void RegisterShop(Registry& registry) {
    registry.Add<RPurchase, PurchaseController, StorePurchaseService, IAPLoadingUI, StoreSheet>();
    registry
        .Add<RPurchaseManager, RIAPButton, PrivacyButton, RestorePurchasesButton, TermsButton, NoADSAvaliableCloser>();
    registry.Add<SubscriptionSystem, SubscriptionView, SubscriptionIapView, SubscribePanelOpener, SubscribePanelCloser,
                 SubscribeButton, BaseSubscribePanelOpener, CrownController, CrownControllerUI,
                 SubscriptionDisableHelper>();
}

}  // namespace zarv
