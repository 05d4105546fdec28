#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/offer_name.h"

namespace zarv {

/// A pack that the want-more view sells for pearls beside a prize.
struct WantMoreConfigs {
    OfferName wantMoreOffer{};
    double pearlCount = 0;

    void Describe(Fields& fields) { fields("wantMoreOffer", wantMoreOffer)("pearlCount", pearlCount); }
};

/// One offer that the timed prize may show, from a player level on.
struct RewardedOfferLevel {
    /// The lowest player level, counted from 0, at which it is a candidate.
    int level = 0;
    OfferName offerName{};
    /// Shown only while the player lacks its currency.
    bool showWhenNeeded = false;
    /// A key may stand in for the video: one `keyType` per use, or none while the player owns its `unlimitedKey`.
    bool canUseKey = false;
    CurrencyType keyType = CurrencyType::All;
    CurrencyType unlimitedKey = CurrencyType::All;
    std::vector<WantMoreConfigs> wantMoreConfigs;

    void Describe(Fields& fields) {
        fields("level", level)("offerName", offerName)("showWhenNeeded", showWhenNeeded)("canUseKey", canUseKey);
        fields("keyType", keyType)("unlimitedKey", unlimitedKey)("wantMoreConfigs", wantMoreConfigs);
    }
};

/// Every offer that the timed prize can show, in the order it shows them.
struct RewardedOfferLevelSO {
    std::vector<RewardedOfferLevel> levelList;

    void Describe(Fields& fields) { fields("levelList", levelList); }

    /// For authoring: one level of each rewarded offer, in the enumeration's order, with only its name set.
    void AddAllRewarded();
    /// The first level of that offer, or null.
    const RewardedOfferLevel* Find(OfferName name) const;
};

/// What remote configuration takes out of the rotation, from a shown level (counted from 1) on.
struct RewardedOfferDRemote {
    int deleteLevel = 0;
    std::vector<OfferName> deleteOffers;

    void Describe(Fields& fields) { fields("deleteLevel", deleteLevel)("deleteOffers", deleteOffers); }
};

/// A prize of the timed offer that decides by itself whether the player needs it.
class IRewardedPrize {
public:
    virtual OfferName GetOfferName() const = 0;
    virtual void UpdateIfNeeded() = 0;
    /// After the prize system paid a watched video of this offer.
    virtual void OnWatched() = 0;

protected:
    ~IRewardedPrize() = default;
};

/// The rewarded offer that pays a currency; `FishBone_Rewarded` for any currency without one of its own.
OfferName GetOfferNameByCurrency(CurrencyType currency);

}  // namespace zarv
