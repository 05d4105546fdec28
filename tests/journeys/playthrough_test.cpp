#include <iostream>

#include "game/economy/market/black_market_manager.h"
#include "support/journey.h"
#include "support/pacing_log.h"

namespace zarv {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr double kMinute = 60;
constexpr double kLongestStory = 180 * kMinute;
constexpr int kLastLevel = 7;

const std::vector<std::string> kStory = {"Abyss",        "BoneFeast",     "TheDeal",      "GillHunt", "AquaClean",
                                         "Infestation",  "OceanConquest", "StrayAnchors", "Revenge",  "QuickSoup",
                                         "TreasureTime", "WantMore",      "Taste",        "Control",  "KingOfTheSeas"};

bool IsStoryOver() {
    return std::ranges::all_of(kStory, [](const std::string& name) { return Autoplayer::QuestCompleted(name)(); });
}

auto IsBetween(double least, double most) {
    return AllOf(Ge(least), Le(most));
}

class PlaythroughOfTheCoralSea : public Journey {
protected:
    void ExpectAGoodPace(std::uint64_t seed) {
        options.seed = seed;
        Start();
        Autoplayer player(*game);
        PacingLog pacing(*game, player, kStory);
        const auto lookOn = [&] {
            pacing.Look();
            return IsStoryOver();
        };
        EXPECT_NO_THROW(EXPECT_TRUE(player.Play(kLongestStory, lookOn).reached) << player.LastDeed());
        std::cout << "seed " << seed << ": " << pacing.Table();
        ASSERT_TRUE(pacing.levels.contains(kLastLevel));

        EXPECT_LT(pacing.firstCatch.value(), 10);
        EXPECT_LT(pacing.firstPurchase.value(), 3 * kMinute);
        EXPECT_THAT(pacing.levels[2].reachedAt / kMinute, IsBetween(3, 6));
        EXPECT_THAT(pacing.levels[4].reachedAt / kMinute, IsBetween(12, 25));
        EXPECT_THAT(pacing.levels[7].reachedAt / kMinute, IsBetween(50, 100));
        for (int number = 1; number < kLastLevel; ++number) {
            SCOPED_TRACE(fmt::format("level {}", number));
            const PacingLog::Level& level = pacing.levels[number];
            EXPECT_THAT(PacingLog::Median(level.fillSeconds), IsBetween(15, 45));
            EXPECT_THAT(PacingLog::Median(level.catchSeconds), IsBetween(0.5, 3));
            EXPECT_THAT(PacingLog::Median(level.creaturesInView), IsBetween(15, 30));
            EXPECT_LE(level.mostTripsToAPurchase, 3);
            EXPECT_EQ(level.deaths, 0);
        }
    }
};

TEST_F(PlaythroughOfTheCoralSea, TheStoryIsFinishedAtAGoodPace) {
    ExpectAGoodPace(1);
}

// After a change to the tuning, run these too: --gtest_also_run_disabled_tests.
TEST_F(PlaythroughOfTheCoralSea, DISABLED_SoItIsOnASecondSeed) {
    ExpectAGoodPace(2);
}

TEST_F(PlaythroughOfTheCoralSea, DISABLED_SoItIsOnAThirdSeed) {
    ExpectAGoodPace(3);
}

}  // namespace
}  // namespace zarv
