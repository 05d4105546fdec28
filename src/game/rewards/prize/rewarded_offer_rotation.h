#pragma once

#include <vector>

#include "game/rewards/prize/rewarded_offer_level.h"

namespace zarv {

/// The offers that the timed prize takes turns with, and the position of the next one. It holds the asset's own
/// records, so the asset must outlive it.
class RewardedOfferRotation {
public:
    /// Appends, in asset order, every level open at `level` (counted from 0) that the rotation lacks.
    void Update(const RewardedOfferLevelSO& asset, int level);
    /// Takes out every level of those offers.
    void Remove(const std::vector<OfferName>& names);
    /// The next offer to show, moving the position past it: a level that is not shown only when needed, or one in
    /// `needed`. Null when none is, after one look at each.
    const RewardedOfferLevel* CreateOffer(const std::vector<OfferName>& needed);
    /// Puts the first level of that offer at the position, so that it comes next. Pearls are never held back.
    void MakeOfferPrior(OfferName name);

    const std::vector<const RewardedOfferLevel*>& Offers() const { return _offers; }
    int CurrentIndex() const { return _currentOfferIndex; }

private:
    std::vector<const RewardedOfferLevel*> _offers;
    int _currentOfferIndex = 0;
};

}  // namespace zarv
