#pragma once

#include "engine/core/ref.h"
#include "engine/core/static.h"
#include "game/vocabulary/offer_name.h"

namespace zarv {

/// The amounts of the rewarded offers that grow with the player's level, which the rewarded prizes compute.
class IRewardedOfferAmounts {
public:
    /// While it is empty the offers keep their own amounts.
    static inline Static<Ref<IRewardedOfferAmounts>> instance;

    /// The offer's amount at a player level counted from 0, or -1 for an offer that it does not compute.
    virtual double GetCalculatedOfferByType(OfferName name, int level) const = 0;

protected:
    ~IRewardedOfferAmounts() = default;
};

}  // namespace zarv
