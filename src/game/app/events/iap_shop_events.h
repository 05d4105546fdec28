#pragma once

#include <vector>

#include "engine/core/event.h"
#include "game/vocabulary/currency_amount.h"
#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/iap_names.h"
#include "game/vocabulary/offer_name.h"
#include "game/vocabulary/shop.h"

namespace zarv {

class UIShopItemElementCurrencyWithCurrency;
class UIShopItemElementUpgrade;

/// The shop, the store and the subscription.
namespace EventManager::IAPShop {

inline Event<ShopUpgradeType> OnIAPShopUpgradePurchased;
inline Event<> OnIAPShopCurrencyPurchasedWithMoney;
inline Event<> OnIAPShopCurrencyPurchasedWithCurrency;
inline Event<> OnIAPShopFreeCurrencyNotification;
inline Event<> OnIAPShopFreeCurrencyCollected;
/// The item, and what to run once the purchase is confirmed.
inline Event<UIShopItemElementCurrencyWithCurrency&, Action> OnIAPShopCurrencyConfirmPurchase;
/// The item, and what to run once the purchase is confirmed.
inline Event<UIShopItemElementUpgrade&, Action> OnIAPShopUpgradeConfirmPurchase;
inline Event<> OnIAPShopTopUpPurchaseWithMoney;
/// The full price of what the player could not afford.
inline Event<std::vector<CurrencyAmount>> OnIAPShopTopUpPurchaseWithCurrency;
/// Opens the shop at this currency.
inline Event<CurrencyType> OnIAPShopGoFindTo;
/// Whether the subscription is active.
inline Event<bool> OnSubscribe;
inline Event<ProductType, IAPNames> OnPurchase;
inline Event<> OnRestorePurchases;
/// The amount and currency of a rewarded prize, and its offer.
inline Event<double, CurrencyType, OfferName> OnRewardCollect;

}  // namespace EventManager::IAPShop

}  // namespace zarv
