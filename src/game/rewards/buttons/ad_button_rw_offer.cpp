/*
 * Shows a video only while the offer has something to claim, and checks again before claiming once
 * it has been watched.
 */
#include "game/rewards/buttons/ad_button_rw_offer.h"

#include "game/app/ads/r_ad_manager.h"

namespace zarv {

void AdButtonRWOffer::StartAD() {
    if (!_offer || !_offer->IsThereAnyToClaim()) return;
    RAdManager::ShowRewarded(this, [this] { GiveReward(); }, RewardedName::questDoubleOffer);
}

void AdButtonRWOffer::GiveReward() {
    if (_offer && _offer->IsThereAnyToClaim()) _offer->Claim();
}

}  // namespace zarv
