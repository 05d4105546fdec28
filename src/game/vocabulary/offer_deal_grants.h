#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/offer_name.h"

namespace zarv {

ZARV_ENUM(ChangeableOfferType, Offer, Product);

ZARV_ENUM(SelectableType, Null, Small, Medium, Large, All);

/// One currency grant of a deal. A changeable one takes its amount, times `ratio`, from a shop offer or from the
/// first grant of a product when the deal is shown. Products are named by their address under content/config/, as
/// the shop's own configs name them, so that live events below the shop can carry grants too.
struct OfferDealGrant {
    bool hasChangeableOffer = false;
    ChangeableOfferType changeableOfferType{};
    OfferName offerName{};
    std::string productGrantData;  ///< Address of a product's grant list, for `Product`.
    double ratio = 1;
    CurrencyType currencyType{};
    double currencyAmount = 0;

    void Describe(Fields& fields) {
        fields("hasChangeableOffer", hasChangeableOffer)("changeableOfferType", changeableOfferType)(
            "offerName", offerName)("productGrantData", productGrantData)("ratio", ratio)("currencyType", currencyType)(
            "currencyAmount", currencyAmount);
    }
    bool IsOffer() const { return hasChangeableOffer && changeableOfferType == ChangeableOfferType::Offer; }
    bool IsProduct() const { return hasChangeableOffer && changeableOfferType == ChangeableOfferType::Product; }
};

/// One group of a buy-one-take-one deal.
struct PlusOneGrants {
    std::vector<OfferDealGrant> grants;

    void Describe(Fields& fields) { fields("grants", grants); }
};

/// One pack of a deal that lets the player choose, with the product that sells it.
struct SelectableGrants {
    SelectableType type{};
    std::string productData;  ///< Address of the product.
    std::vector<OfferDealGrant> grants;

    void Describe(Fields& fields) { fields("type", type)("productData", productData)("grants", grants); }
};

}  // namespace zarv
