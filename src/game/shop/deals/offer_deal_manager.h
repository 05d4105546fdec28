#pragma once

#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/shop.h"

namespace zarv {

/// What an offer deal gives, as the shop's keeper pays it.
struct OfferDealGrant {
    CurrencyType currencyType{};
    double currencyAmount = 0;

    void Describe(Fields& fields) { fields("currencyType", currencyType)("currencyAmount", currencyAmount); }
};

/// The timed offer deals as the shop sees them. The deals themselves, their pop-ups and their loop, come later: until
/// then no deal runs, and so no day sale either.
class OfferDealManager {
public:
    static bool HasAnySaleOfferDeal() { return false; }
};

}  // namespace zarv
