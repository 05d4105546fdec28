#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "driver/autoplayer/autoplayer.h"
#include "engine/core/json.h"
#include "engine/scene/application.h"
#include "game/companions/bots/bot_manager.h"
#include "game/companions/building/rizid_building.h"
#include "game/companions/companion/rizid_companion.h"
#include "game/companions/companion/rizid_skills.h"
#include "support/journey.h"

namespace zarv {
namespace {

using namespace CompanionSystem;

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr int kCoralSea = 1;
constexpr int kDeepSea = 2;
/// From the save the statue's site is a swim away.
constexpr double kLongestUntilFree = 20 * kMinute;
/// Its first rest is short, and there is prey wherever the creature goes.
constexpr double kLongestUntilBitten = 10 * kMinute;
/// Enough for the deep bones of the Deep Sea's bots and a den upgrade, and a trip up to the Coral Sea's shop.
constexpr double kLongestUntilAllAtWork = 150 * kMinute;
constexpr double kWatched = 30 * kMinute;
/// What bots sell is paid from this source, and what the creature sells at a base from the other.
constexpr std::string_view kBotSales = "player";
constexpr std::string_view kOwnSales = "SellBase";

/// The earnings of each currency from each source, read from the game's analytics.
using Earnings = std::map<std::pair<std::string, std::string>, double>;

/// What Rizid was seen doing, looked at after each of the autoplayer's steps.
struct RizidWatch {
    int summons = 0;
    int attacks = 0;
    double outSeconds = 0;
    RizidStates state = RizidStates::Cooldown;
    bool biteReady = false;

    void Look(double secondsSinceLastLook) {
        RizidCompanion* rizid = FindInScenes<RizidCompanion>();
        if (!rizid) return;
        RizidLocalData& data = rizid->LocalData();
        const RizidStates now = data.State.Value();
        if (now == RizidStates::Action && state == RizidStates::Available) ++summons;
        if (now == RizidStates::Action) outSeconds += secondsSinceLastLook;
        state = now;
        // Only the first skill of the list ever attacks, and it is taken out of use as it starts.
        const bool ready = data.config.skills.front()->IsUsable;
        if (biteReady && !ready && now == RizidStates::Action) ++attacks;
        biteReady = ready;
    }
};

/// From the `rizid` save (tests/scripts/make_rizid_save.py): the autoplayer's story game at the top level, come down
/// to the Deep Sea with every one of Rizid's keys in hand.
class PlaythroughOfTheCompanion : public Journey {
protected:
    void StartFromTheKeys() {
        namespace fs = std::filesystem;
        const fs::path project = fs::canonical(Application::ShippedContentFolder()).parent_path();
        fs::copy(project / "tests/journeys/sturdiness/saves/rizid", dataFolder.Path());
        options.seed = 1;
        Start();
    }

    Earnings Earned() const {
        Earnings earned;
        std::istringstream file(dataFolder.Read("analytics.jsonl"));
        for (std::string line; std::getline(file, line);) {
            const Json entry = ParseJson(line);
            if (!entry.contains("transaction") || !entry.contains("source") || entry["amount"].get<double>() <= 0)
                continue;
            earned[{entry["transaction"].get<std::string>(), entry["source"].get<std::string>()}] +=
                entry["amount"].get<double>();
        }
        return earned;
    }
    static double Rate(const Earnings& before, const Earnings& after, const std::string& currency,
                       std::string_view source, double seconds) {
        const auto of = [&](const Earnings& earnings) {
            const auto found = earnings.find({currency, std::string(source)});
            return found == earnings.end() ? 0.0 : found->second;
        };
        return (of(after) - of(before)) * kHour / seconds;
    }

    static bool IsRizidFree() {
        static const Autoplayer::Goal isFree = Autoplayer::QuestCompleted(std::string(RizidCompanion::kQuest));
        return isFree();
    }
    static bool AnyBotBought() {
        for (const int area : {kCoralSea, kDeepSea}) {
            for (const BotType type : {BotType::Hunter, BotType::Gatherer}) {
                if (BotManager::GetBotCountLevel(type, area) > 0) return true;
            }
        }
        return false;
    }
    static bool AllBotsBought() {
        for (const int area : {kCoralSea, kDeepSea}) {
            for (const BotType type : {BotType::Hunter, BotType::Gatherer}) {
                if (BotManager::GetBotCountLevel(type, area) == 0) return false;
            }
        }
        return true;
    }
    static int DenLevels() {
        RizidBuildingController* den = FindInScenes<RizidBuildingController>();
        int levels = 0;
        for (const RizidBuildingUpgradeTypes type : EnumValues<RizidBuildingUpgradeTypes>())
            levels += den->LocalData().GetUpgradeLevel(type);
        return levels;
    }
};

TEST_F(PlaythroughOfTheCompanion, TheAutoplayerFreesRizidByTouchCallsItOutAndSeesItBite) {
    StartFromTheKeys();
    Autoplayer player(*game);
    RizidWatch rizid;
    double lookedAt = game->SecondsPlayed();
    const auto watching = [&](const Autoplayer::Goal& goal) {
        return [&, goal] {
            rizid.Look(game->SecondsPlayed() - lookedAt);
            lookedAt = game->SecondsPlayed();
            return goal();
        };
    };

    ASSERT_TRUE(player.Play(kLongestUntilFree, watching(IsRizidFree)).reached) << player.LastDeed();
    const double freedAt = game->SecondsPlayed();
    const auto bitten = [&] { return rizid.summons > 0 && rizid.attacks > 0; };
    EXPECT_TRUE(player.Play(kLongestUntilBitten, watching(bitten)).reached) << player.LastDeed();
    EXPECT_GT(rizid.summons, 0) << "called out by its button";
    EXPECT_GT(rizid.attacks, 0) << "and seen biting";
    std::cout << fmt::format("Rizid freed at {:.1f} min; called out {} times and seen biting {} times by {:.1f} min\n",
                             freedAt / kMinute, rizid.summons, rizid.attacks, game->SecondsPlayed() / kMinute);
}

// The den's upgrades and the bots of the Deep Sea want deep bones that the save's creature, raised to the top level
// without its upgrades, does not earn: on seed 1 it hunts the Sunken Throne's boss and then stalls cooling off. Run it
// once the autoplayer makes its living at the top level.
TEST_F(PlaythroughOfTheCompanion, DISABLED_RizidAndTheBotsOfBothSeasAddToTheIncome) {
    StartFromTheKeys();
    Autoplayer player(*game);
    RizidWatch rizid;
    double lookedAt = game->SecondsPlayed();
    // The creature's earnings on its own run until the first helper comes: a bot, or Rizid freed.
    std::optional<double> firstHelperAt;
    Earnings beforeHelpers;
    const auto watching = [&](const Autoplayer::Goal& goal) {
        return [&, goal] {
            rizid.Look(game->SecondsPlayed() - lookedAt);
            lookedAt = game->SecondsPlayed();
            if (!firstHelperAt && (AnyBotBought() || IsRizidFree())) {
                firstHelperAt = game->SecondsPlayed();
                beforeHelpers = Earned();
            }
            return goal();
        };
    };

    const auto allAtWork = [&] { return AllBotsBought() && DenLevels() > 0 && rizid.attacks > 0; };
    ASSERT_TRUE(player.Play(kLongestUntilAllAtWork, watching(allAtWork)).reached) << player.LastDeed();
    const double allAtWorkAt = game->SecondsPlayed();
    const Earnings atWork = Earned();
    const int attacksBefore = rizid.attacks;
    const double outBefore = rizid.outSeconds;
    player.Play(kWatched, watching([] { return false; }));
    const Earnings atEnd = Earned();

    ASSERT_TRUE(firstHelperAt.has_value());
    std::cout << fmt::format(
        "the first helper came at {:.0f} min and every helper was at work at {:.0f} min; in the half hour after, Rizid "
        "was out {:.1f} min and bit {} times\n",
        *firstHelperAt / kMinute, allAtWorkAt / kMinute, (rizid.outSeconds - outBefore) / kMinute,
        rizid.attacks - attacksBefore);
    for (const std::string currency : {"deep_bone", "fishbone"}) {
        std::cout << fmt::format(
            "{}: before the helpers the creature sold {:.0f} an hour; with them the creature sold {:.0f} and the bots "
            "{:.0f}\n",
            currency, Rate({}, beforeHelpers, currency, kOwnSales, *firstHelperAt),
            Rate(atWork, atEnd, currency, kOwnSales, kWatched), Rate(atWork, atEnd, currency, kBotSales, kWatched));
    }
    EXPECT_GT(Rate(atWork, atEnd, "deep_bone", kBotSales, kWatched), 0) << "the Deep Sea's bots sold what they caught";
}

}  // namespace
}  // namespace zarv
