/*
 * Checks two ways of taking units out of a list of batches, smallest first and oldest first. Both
 * shrink the list in place and return what they took; a batch larger than what is still needed is
 * split, and its drops are shared out between the two parts.
 */
#include "game/player/stomach/carriage_split.h"

#include <gmock/gmock.h>

namespace zarv {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr CurrencyType kPearl = CurrencyType::c_pearl;
constexpr CurrencyType kBone = CurrencyType::c_fishbone;

auto HasUnits(int units) {
    return Field(&Carriage::capacity, units);
}

TEST(CarriageSplit, ABotTakesTheSmallestBatchesAndAShareOfTheNext) {
    std::vector<Carriage> batches{{{{kPearl, 7}, {kBone, 0.5}}, 5}, {{}, 2}, {{}, 3}};
    const std::vector<Carriage> taken = TakeSmallestBatches(batches, 6);
    ASSERT_THAT(taken, ElementsAre(HasUnits(2), HasUnits(3), HasUnits(1)));
    ASSERT_THAT(batches, ElementsAre(HasUnits(4)));
    // One unit of five is a fifth: 7 pearls would give 1.4 and are cut to 1, while half a bone
    // gives 0.1, as bone may be a fraction.
    EXPECT_THAT(taken[2].currencyDrops, ElementsAre(CurrencyAmount{kPearl, 1}, CurrencyAmount{kBone, 0.1}));
    EXPECT_THAT(batches[0].currencyDrops, ElementsAre(CurrencyAmount{kPearl, 6}, CurrencyAmount{kBone, 0.4}));
}

TEST(CarriageSplit, TheTwoTakesRoundAThirdDifferently) {
    const std::vector<Carriage> load{{{{kBone, 300}, {kPearl, 0}}, 3}};
    std::vector<Carriage> afterBot = load;
    std::vector<Carriage> afterEnergy = load;
    // 99 is 300 times 0.33, and 100 is the exact third. The bot's take also leaves the entry of 0
    // pearls in the batch, where the other removes it.
    EXPECT_NEAR(TakeSmallestBatches(afterBot, 1)[0].currencyDrops[0].currencyValue, 99, 1e-9);
    EXPECT_NEAR(TakeOldestBatches(afterEnergy, 1)[0].currencyDrops[0].currencyValue, 100, 1e-9);
    EXPECT_EQ(afterBot[0].currencyDrops.size(), 2u);
    EXPECT_EQ(afterEnergy[0].currencyDrops.size(), 1u);
}

TEST(CarriageSplit, TheEnergyCellsTakeInOrderOfArrivalAndNoPearlIsMadeOrLost) {
    for (int units = 0; units <= 12; ++units) {
        std::vector<Carriage> batches{{{{kPearl, 9}}, 7}, {{{kPearl, 10}}, 3}};
        std::vector<Carriage> all = TakeOldestBatches(batches, units);
        EXPECT_EQ(TotalCapacity(all), std::min(units, 10));
        // Oldest first cuts the 7 to 4; smallest first would have taken the batch of 3 whole.
        if (units == 3) EXPECT_THAT(batches, ElementsAre(HasUnits(4), HasUnits(3)));
        all.insert(all.end(), batches.begin(), batches.end());
        EXPECT_THAT(SumDrops(all), ElementsAre(CurrencyAmount{kPearl, 19})) << units;
    }
}

}  // namespace
}  // namespace zarv
