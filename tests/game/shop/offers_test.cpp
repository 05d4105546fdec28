#include <gmock/gmock.h>

#include "game/app/shell_test.h"
#include "game/shop/store/offer_manager.h"

namespace zarv {
namespace {

using OfferTable = ShellTest;

/// The shop, its top-up dialogs and the rewarded prizes look offers up by name and find nothing for one the list
/// lacks: the shipped list holds them all.
TEST_F(OfferTable, TheShippedOffersHoldEveryName) {
    OfferSO offers = *Asset<OfferSO>::Load("shop/offers");
    const std::size_t shipped = offers.offerList.size();
    offers.CreateAllOffer();
    for (std::size_t added = shipped; added < offers.offerList.size(); ++added)
        ADD_FAILURE() << EnumName(offers.offerList[added].offerName) << " is missing";

    // What authoring adds comes in the enumeration's order, with the whole amount's share.
    offers.offerList.erase(offers.offerList.begin(), offers.offerList.begin() + 2);
    offers.CreateAllOffer();
    ASSERT_EQ(offers.offerList.size(), shipped);
    EXPECT_EQ(offers.offerList[shipped - 2].offerName, EnumValues<OfferName>()[0]);
    EXPECT_FLOAT_EQ(offers.offerList[shipped - 1].percentage, 1);
}

}  // namespace
}  // namespace zarv
