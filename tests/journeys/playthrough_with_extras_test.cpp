#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "driver/autoplayer/autoplayer.h"
#include "engine/core/json.h"
#include "game/economy/experience/experience_manager.h"
#include "support/journey.h"

namespace zarv {
namespace {

constexpr double kHour = 60 * 60;
/// A player who pays buys the small bundle and then the medium one: 2.99 and 7.99.
constexpr double kBudget = 11;

/// What an hour of a fresh game brought.
struct Hour {
    int level = 0;
    /// Of the way to the next level.
    double percent = 0;
    double bones = 0;
    double pearls = 0;
    int videos = 0;
    std::vector<std::string> bought;
};

/// A fresh game on seed 1, played for an hour by the autoplayer as it always plays, then by one that takes every
/// video it is offered, then by one that spends a budget in the shop.
class LongPlaythroughOfAnHour : public Journey {
protected:
    Hour Play(const Autoplayer::Options& how) {
        const TemporaryFolder folder;
        options.dataFolder = folder.Path();
        options.seed = 1;
        Start();
        Autoplayer player(*game, how);
        player.Play(kHour);
        Hour hour{.level = ExperienceManager::GetShowingLevel(),
                  .percent = static_cast<double>(ExperienceManager::GetExperiencePercentage()) * 100};
        game.reset();

        std::istringstream file(folder.Read("analytics.jsonl"));
        for (std::string line; std::getline(file, line);) {
            const Json entry = ParseJson(line);
            if (entry.contains("transaction") && entry["amount"].get<double>() > 0) {
                if (entry["transaction"] == "fishbone") hour.bones += entry["amount"].get<double>();
                if (entry["transaction"] == "pearl") hour.pearls += entry["amount"].get<double>();
            }
            if (entry.value("event", "") == "rw_ad_completed") ++hour.videos;
            if (entry.value("event", "") == "iap_item_purchased")
                hour.bought.push_back(entry["params"]["item_name"].get<std::string>());
        }
        return hour;
    }

    static std::string Row(std::string_view name, const Hour& hour) {
        return fmt::format("| {} | {}, {:.0f} % on | {:.0f} | {:.0f} | {} | {} |\n", name, hour.level, hour.percent,
                           hour.bones, hour.pearls, hour.videos, fmt::join(hour.bought, ", "));
    }
};

TEST_F(LongPlaythroughOfAnHour, WithEveryVideoAndWithAShopBudget) {
    const Hour plain = Play({});
    const Hour videos = Play({.watchesVideos = true});
    const Hour paying = Play({.shopBudget = kBudget});
    std::cout << "| Run | Level | Bones earned | Pearls earned | Videos | Bought |\n|---|---|---|---|---|---|\n"
              << Row("as it plays", plain) << Row("every video", videos) << Row("a budget", paying);

    EXPECT_EQ(plain.videos, 0) << "the pacing is with no video";
    EXPECT_THAT(plain.bought, testing::IsEmpty()) << "nor any purchase";
    // The timed prize offers one some 20 s after the last is collected, beside the drawer's: some forty an hour.
    EXPECT_GE(videos.videos, 30);
    EXPECT_GT(videos.bones, plain.bones);
    EXPECT_THAT(videos.bought, testing::IsEmpty());
    EXPECT_THAT(paying.bought, testing::ElementsAre("bundlesmall", "bundlemedium"));
    EXPECT_EQ(paying.videos, 0);
}

}  // namespace
}  // namespace zarv
