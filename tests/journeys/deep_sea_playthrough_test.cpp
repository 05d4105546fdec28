#include <filesystem>
#include <iostream>

#include "engine/scene/application.h"
#include "support/journey.h"
#include "support/pacing_log.h"

namespace zarv {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::Not;

constexpr double kMinute = 60;
constexpr int kFirstLevel = 7;
constexpr int kLastLevel = 10;
/// Levels 8 to 16 share what is left of the six to ten hours to level 16 once the Coral Sea is done.
constexpr double kShortestLevel = 20 * kMinute;
constexpr double kLongestLevel = 60 * kMinute;
/// The Deep Sea's prey is larger than the Coral Sea's, and fewer of it fill the view.
constexpr double kFewestInView = 10;

auto IsBetween(double least, double most) {
    return AllOf(Ge(least), Le(most));
}

/// From the autoplayer's game at the end of the Coral Sea's story, with the elevator just made ready, it plays the Deep
/// Sea's first levels and holds them to the pacing of docs/pacing.md.
class PlaythroughOfTheDeepSea : public Journey {
protected:
    void ExpectAGoodPace(std::uint64_t seed) {
        namespace fs = std::filesystem;
        const fs::path project = fs::canonical(Application::ShippedContentFolder()).parent_path();
        fs::copy(project / "tests/journeys/sturdiness/saves/story", dataFolder.Path());
        options.seed = seed;
        Start();

        Autoplayer player(*game);
        PacingLog pacing(*game, player, {}, CurrencyType::c_deep_bone);
        const Autoplayer::Goal isLastLevel = Autoplayer::LevelReached(kLastLevel);
        const auto lookOn = [&] {
            pacing.Look();
            return isLastLevel();
        };
        EXPECT_NO_THROW(EXPECT_TRUE(player.Play(kLastLevel * kLongestLevel, lookOn).reached) << player.LastDeed());
        std::cout << "seed " << seed << ": " << pacing.Table() << pacing.Pastimes()
                  << "the longest stretch without progress: " << player.DescribeLongestIdle() << "\n";
        for (int number = kFirstLevel + 1; number <= kLastLevel && pacing.levels.contains(number); ++number) {
            std::cout << fmt::format("level {} took {:.0f} min, against {:.0f} to {:.0f}\n", number,
                                     (pacing.levels[number].reachedAt - pacing.levels[number - 1].reachedAt) / kMinute,
                                     kShortestLevel / kMinute, kLongestLevel / kMinute);
        }
        ASSERT_TRUE(pacing.levels.contains(kLastLevel));

        // It went the whole way round the Deep Sea's economy, by touch.
        EXPECT_THAT(Analytics("player_moved"), Contains(HasSubstr(R"("moved_area":"deep_sea")")));
        EXPECT_THAT(Analytics("player_moved"), Contains(HasSubstr(R"("moved_area":"coral_sea")")));
        EXPECT_THAT(Analytics("farm_currency_collected"), Not(IsEmpty()));
        EXPECT_THAT(Analytics("energy_consumed"), Contains(HasSubstr(R"("dropped_by":"Player")")));
        EXPECT_THAT(Transactions(),
                    Contains(AllOf(HasSubstr(R"("transaction":"deep_bone")"), HasSubstr(R"("source":"Upgrade")"))));
        EXPECT_THAT(Transactions(), Contains(HasSubstr(R"("source":"Exchanger")")));
        EXPECT_THAT(Transactions(), Contains(HasSubstr(R"("source":"cooler")")));
        // A converter's product, collected at its panel, is counted as converted too.
        EXPECT_THAT(Transactions(), Contains(HasSubstr(R"(_totalconverted")")));

        // Each level played to its end.
        for (int number = kFirstLevel; number < kLastLevel; ++number) {
            SCOPED_TRACE(fmt::format("level {}", number));
            const PacingLog::Level& level = pacing.levels[number];
            EXPECT_THAT(pacing.levels[number + 1].reachedAt - level.reachedAt,
                        IsBetween(kShortestLevel, kLongestLevel));
            EXPECT_THAT(PacingLog::Median(level.fillSeconds), IsBetween(15, 45));
            EXPECT_THAT(PacingLog::Median(level.catchSeconds), IsBetween(0.5, 3));
            EXPECT_THAT(PacingLog::Median(level.creaturesInView), IsBetween(kFewestInView, 30));
            EXPECT_EQ(level.deaths, 0);
        }
    }

    /// The wallet's changes, as analytics is told of them.
    std::vector<std::string> Transactions() const {
        std::vector<std::string> lines;
        std::istringstream file(dataFolder.Read("analytics.jsonl"));
        for (std::string line; std::getline(file, line);) {
            if (line.starts_with(R"({"transaction")")) lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(PlaythroughOfTheDeepSea, ItsFirstLevelsArePlayedAtAGoodPace) {
    ExpectAGoodPace(1);
}

// With the long suites: a tuning that suits one seed by luck fails on another.
class LongPlaythroughOfTheDeepSea : public PlaythroughOfTheDeepSea {};

TEST_F(LongPlaythroughOfTheDeepSea, SoTheyAreOnASecondSeed) {
    ExpectAGoodPace(2);
}

TEST_F(LongPlaythroughOfTheDeepSea, SoTheyAreOnAThirdSeed) {
    ExpectAGoodPace(3);
}

}  // namespace
}  // namespace zarv
