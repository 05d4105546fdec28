/*
 * Tests the rotation of rewarded offers and the small calculations around it as plain objects,
 * with no engine fixture. Update adds the asset's entries that the player's level has reached,
 * Remove takes entries out, and CreateOffer walks on from the current position to the next
 * eligible entry. MakeOfferPrior changes whose turn comes next. Since that position lives in the
 * rotation, the order of the calls in a test is part of what it checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/rewards/prize/currency_offer_calculator.h"
#include "game/rewards/prize/rewarded_offer_rotation.h"
#include "game/rewards/prize/rewarded_want_more.h"

namespace zarv {
namespace {

using testing::ElementsAre;
using enum OfferName;

/// Bones always, shells and red bottles only while needed, pearls always; the bottle from level 3.
RewardedOfferLevelSO Asset() {
    // Pearls open at level 1 but stand after the bottle of level 3, so the asset's order differs
    // from the order of the levels and a sorted list would be noticed.
    RewardedOfferLevelSO asset;
    asset.levelList = {{.level = 0, .offerName = FishBone_Rewarded},
                       {.level = 0, .offerName = ShellBlue_Rewarded, .showWhenNeeded = true},
                       {.level = 3, .offerName = BottleRed_Rewarded, .showWhenNeeded = true},
                       {.level = 1, .offerName = Pearl_Rewarded}};
    return asset;
}

std::vector<OfferName> Names(const RewardedOfferRotation& rotation) {
    std::vector<OfferName> names;
    for (const RewardedOfferLevel* level : rotation.Offers()) names.push_back(level->offerName);
    return names;
}

// Gives the zero value of the enum when there is no offer. That value may also name a real offer,
// so the tests that expect nothing call CreateOffer and compare with nullptr.
OfferName Pick(RewardedOfferRotation& rotation, const std::vector<OfferName>& needed = {}) {
    const RewardedOfferLevel* pick = rotation.CreateOffer(needed);
    return pick ? pick->offerName : OfferName{};
}

TEST(RewardedOfferRotation, OpensLevelsByThePlayersLevelAndPrunesThemForGood) {
    const RewardedOfferLevelSO asset = Asset();
    RewardedOfferRotation rotation;
    // Level 0 leaves out the bottle, which needs 3, and the pearls, which need 1.
    rotation.Update(asset, 0);
    EXPECT_THAT(Names(rotation), ElementsAre(FishBone_Rewarded, ShellBlue_Rewarded));
    rotation.Update(asset, 0);
    EXPECT_THAT(Names(rotation), ElementsAre(FishBone_Rewarded, ShellBlue_Rewarded)) << "each level once";
    rotation.Update(asset, 3);
    EXPECT_THAT(Names(rotation), ElementsAre(FishBone_Rewarded, ShellBlue_Rewarded, BottleRed_Rewarded, Pearl_Rewarded))
        << "appended in the asset's order, never re-sorted";
    // Update runs between two removals and the list is read after the second, so removing the same
    // name twice must work and the other entries must keep their order.
    rotation.Remove({ShellBlue_Rewarded});
    rotation.Update(asset, 3);
    rotation.Remove({ShellBlue_Rewarded});
    EXPECT_THAT(Names(rotation), ElementsAre(FishBone_Rewarded, BottleRed_Rewarded, Pearl_Rewarded));
}

// The row is bones, shells, bottle, pearls. The first two picks pass over shells and bottle and
// end on pearls; the third wraps round to bones, and the fourth passes only the shells, because
// the bottle is now needed.
TEST(RewardedOfferRotation, TakesTurnsAndPassesOffersThatAreNotNeeded) {
    const RewardedOfferLevelSO asset = Asset();
    RewardedOfferRotation rotation;
    rotation.Update(asset, 3);
    EXPECT_EQ(Pick(rotation), FishBone_Rewarded);
    EXPECT_EQ(Pick(rotation), Pearl_Rewarded) << "shells and bottles are passed while not needed";
    EXPECT_EQ(Pick(rotation, {BottleRed_Rewarded}), FishBone_Rewarded);
    EXPECT_EQ(Pick(rotation, {BottleRed_Rewarded}), BottleRed_Rewarded);
}

// Neither entry is wanted, so an unbounded search would circle for ever; it has to give up after
// one round. Asking for bones does not help, since no such entry is in the list.
TEST(RewardedOfferRotation, FindsNothingAfterOneLookWhenNoneIsEligible) {
    RewardedOfferRotation empty;
    EXPECT_EQ(empty.CreateOffer({}), nullptr);

    RewardedOfferLevelSO onlyNeeded;
    onlyNeeded.levelList = {{.offerName = ShellBlue_Rewarded, .showWhenNeeded = true},
                            {.offerName = BottleRed_Rewarded, .showWhenNeeded = true}};
    RewardedOfferRotation rotation;
    rotation.Update(onlyNeeded, 0);
    EXPECT_EQ(rotation.CreateOffer({FishBone_Rewarded}), nullptr);
    EXPECT_EQ(Pick(rotation, {BottleRed_Rewarded}), BottleRed_Rewarded) << "and looks again next time";
}

TEST(RewardedOfferRotation, ATakenOfferComesBackNextButPearlsDoNot) {
    const RewardedOfferLevelSO asset = Asset();
    RewardedOfferRotation rotation;
    rotation.Update(asset, 3);
    const std::vector<OfferName> all{ShellBlue_Rewarded, BottleRed_Rewarded};
    EXPECT_EQ(Pick(rotation, all), FishBone_Rewarded);
    EXPECT_EQ(Pick(rotation, all), ShellBlue_Rewarded);
    // Makes the offer just shown come up once more. Without another such call, the next pick goes
    // on to the bottle.
    rotation.MakeOfferPrior(ShellBlue_Rewarded);
    EXPECT_EQ(Pick(rotation, all), ShellBlue_Rewarded) << "taken, so offered again";
    EXPECT_EQ(Pick(rotation, all), BottleRed_Rewarded) << "timed out, so passed by";
    EXPECT_EQ(Pick(rotation, all), Pearl_Rewarded);
    // Asking for pearls has no effect: they were just shown, and the turn still wraps to bones.
    rotation.MakeOfferPrior(Pearl_Rewarded);
    EXPECT_EQ(Pick(rotation, all), FishBone_Rewarded);

    // After bones the shells would be next. The request for pearls changes nothing, while the one
    // for the bottle puts it ahead of the shells.
    rotation.MakeOfferPrior(Pearl_Rewarded);
    rotation.MakeOfferPrior(BottleRed_Rewarded);
    EXPECT_EQ(Pick(rotation, all), BottleRed_Rewarded) << "an upgrade's lack moves its offer to the front";
}

// Three picks leave the position at 3, and then two of the four entries go. The position has to be
// pulled back before it is used with the two that remain.
TEST(RewardedOfferRotation, KeepsItsPositionInsideARotationThatShrank) {
    const RewardedOfferLevelSO asset = Asset();
    RewardedOfferRotation rotation;
    rotation.Update(asset, 3);
    const std::vector<OfferName> all{ShellBlue_Rewarded, BottleRed_Rewarded};
    for (int i = 0; i < 3; ++i) Pick(rotation, all);
    ASSERT_EQ(rotation.CurrentIndex(), 3);
    rotation.Remove({ShellBlue_Rewarded, Pearl_Rewarded});
    rotation.MakeOfferPrior(FishBone_Rewarded);
    // The position may equal the size, one past the last entry, from where the next pick wraps to
    // the start.
    EXPECT_LE(rotation.CurrentIndex(), int(rotation.Offers().size()));
    EXPECT_THAT(Names(rotation), ElementsAre(BottleRed_Rewarded, FishBone_Rewarded));
    EXPECT_EQ(Pick(rotation, all), FishBone_Rewarded);
    EXPECT_EQ(Pick(rotation, all), BottleRed_Rewarded);
}

// A base of 3 with factors 1, 2 and 4 gives 3 at level 0 and 12 at level 2. Level 9 lies past the
// list and keeps the last factor, level -1 takes the first, and an empty list yields -1 at
// whatever level is tried here.
TEST(RewardedOfferAmounts, TakeTheLevelsFactorAndTheLastOnePastTheList) {
    struct Case {
        std::vector<float> factors;
        int level;
        double expected;
    };
    for (const auto& [factors, level, expected] : std::vector<Case>{
             {{1, 2, 4}, 0, 3}, {{1, 2, 4}, 2, 12}, {{1, 2, 4}, 9, 12}, {{1, 2, 4}, -1, 3}, {{}, 0, -1}, {{}, 5, -1}}) {
        EXPECT_EQ(CurrencyOfferCalculator::CalculatedAmount(3, factors, level), expected)
            << factors.size() << " factors, level " << level;
    }
}

// Green shells stand for a currency without an offer of its own, which falls back to bones.
TEST(RewardedOfferAmounts, MapEachCurrencyToItsOfferAndTheRestToBones) {
    EXPECT_EQ(GetOfferNameByCurrency(CurrencyType::c_bottle_red), BottleRed_Rewarded);
    EXPECT_EQ(GetOfferNameByCurrency(CurrencyType::energy_cargocapacity), Energy_CargoCapacity_Rewarded);
    EXPECT_EQ(GetOfferNameByCurrency(CurrencyType::c_pearl), Pearl_Rewarded);
    EXPECT_EQ(GetOfferNameByCurrency(CurrencyType::c_shell_green), FishBone_Rewarded);
}

// The amount is rounded up and capped at ten: 2.5 gives 3 icons and 25 gives 10. Zero and negative
// amounts give none.
TEST(RewardedWantMore, FliesAnIconPerStartedUnitAndTenForMore) {
    for (const auto& [amount, icons] :
         std::vector<std::pair<double, int>>{{0, 0}, {-3, 0}, {1, 1}, {2.5, 3}, {10, 10}, {25, 10}, {5000, 10}}) {
        EXPECT_EQ(RewardedWantMore::FlyingIconCount(amount), icons) << amount;
    }
}

}  // namespace
}  // namespace zarv
