#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "driver/autoplayer/autoplayer.h"
#include "engine/core/json.h"
#include "game/companions/bots/bot_manager.h"
#include "support/journey.h"

namespace zarv {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
/// The autoplayer has the bones for a hunter and a gatherer well before this.
constexpr double kLongestUntilBothBots = 60 * kMinute;
constexpr double kWatched = 30 * kMinute;
/// What bots sell is paid from this source, and what the creature sells at a base from the other.
constexpr std::string_view kBotSales = "player";
constexpr std::string_view kOwnSales = "SellBase";

/// The autoplayer's fresh game in the Coral Sea, once it has bought its bots there.
class PlaythroughWithBots : public Journey {
protected:
    /// The fish bones paid so far from that source.
    double BonesFrom(std::string_view source) const {
        double bones = 0;
        std::istringstream file(dataFolder.Read("analytics.jsonl"));
        for (std::string line; std::getline(file, line);) {
            const Json entry = ParseJson(line);
            if (entry.contains("transaction") && entry["transaction"] == "fishbone" && entry["source"] == source) {
                bones += entry["amount"].get<double>();
            }
        }
        return bones;
    }
};

TEST_F(PlaythroughWithBots, BotsAddToTheCoralSeasIncome) {
    options.seed = 1;
    Start();
    Autoplayer player(*game);
    const auto bothBought = [] {
        return BotManager::GetBotCountLevel(BotType::Hunter, 1) > 0 &&
               BotManager::GetBotCountLevel(BotType::Gatherer, 1) > 0;
    };
    ASSERT_TRUE(player.Play(kLongestUntilBothBots, bothBought).reached) << player.LastDeed();
    const double boughtAt = game->SecondsPlayed();
    const double botsBefore = BonesFrom(kBotSales);
    const double ownBefore = BonesFrom(kOwnSales);

    player.Play(kWatched);
    const double hours = kWatched / kHour;
    const double botsPerHour = (BonesFrom(kBotSales) - botsBefore) / hours;
    const double ownPerHour = (BonesFrom(kOwnSales) - ownBefore) / hours;
    std::cout << fmt::format(
        "both bots bought at {:.0f} min; then bots sold {:.0f} bones an hour, the creature {:.0f}\n",
        boughtAt / kMinute, botsPerHour, ownPerHour);
    EXPECT_GT(botsPerHour, 0);
}

}  // namespace
}  // namespace zarv
