#pragma once

#include "game/app/ads/ad_button_base.h"
#include "game/rewards/watchtv/rw_offer.h"

namespace zarv {

/// In the watch-TV offer's view: each video watched to its end takes the row's next reward.
class AdButtonRWOffer : public ADButtonBase {
public:
    void Construct(IRWOffer& offer) { _offer = offer; }

protected:
    void InitializeButton() override {}
    void StartAD() override;
    void GiveReward() override;

private:
    Ref<IRWOffer> _offer;
};

}  // namespace zarv
