/*
 * Shows or hides the video button of the shop's free gift. OnCreate ties both ways of watching a
 * video to OnAdWatched and both free currency events to CheckActiveness, then sets the button's
 * first state. IsActive makes the decision from the gift, the ad service and the _didWatched
 * latch.
 */
#include "game/shop/store/iap_free_currency_ad_handler.h"

#include "game/app/ads/r_ad_manager.h"
#include "game/app/events/iap_shop_events.h"

namespace zarv {

void IapFreeCurrencyAdHandler::Describe(Fields& fields) {
    fields("uiShopItemElementCurrencyWithFree", _uiShopItemElementCurrencyWithFree)("adButtonFreeCurrency",
                                                                                    _adButtonFreeCurrency);
}

void IapFreeCurrencyAdHandler::OnCreate() {
    if (_adButtonFreeCurrency) _adButtonFreeCurrency->OnAdWatched().Add(this, &IapFreeCurrencyAdHandler::OnAdWatched);
    // The gift's own pop-up can multiply it too; a video watched there counts as this one.
    if (_uiShopItemElementCurrencyWithFree) {
        _uiShopItemElementCurrencyWithFree->OnAdMultiplied.Add(this, &IapFreeCurrencyAdHandler::OnAdWatched);
    }
    EventManager::IAPShop::OnIAPShopFreeCurrencyCollected.Add(this, &IapFreeCurrencyAdHandler::CheckActiveness);
    EventManager::IAPShop::OnIAPShopFreeCurrencyNotification.Add(this, &IapFreeCurrencyAdHandler::CheckActiveness);
    CheckActiveness();
}

// The null test comes first because the later terms read the gift. A multiplier of exactly 1 would
// add nothing, so it hides the button.
bool IapFreeCurrencyAdHandler::IsActive() const {
    return _uiShopItemElementCurrencyWithFree && RAdManager::CheckIsRewardedAvailable() &&
           _uiShopItemElementCurrencyWithFree->DidCollect() &&
           _uiShopItemElementCurrencyWithFree->RewardMultiplier() > 1 && !_didWatched;
}

void IapFreeCurrencyAdHandler::CheckActiveness() {
    if (_adButtonFreeCurrency) _adButtonFreeCurrency->SetShown(IsActive());
}

void IapFreeCurrencyAdHandler::OnAdWatched() {
    // The latch outlasts the hiding below: a later shop event runs CheckActiveness again, and
    // without it the button would return.
    _didWatched = true;
    if (_adButtonFreeCurrency) _adButtonFreeCurrency->SetShown(false);
}

}  // namespace zarv
