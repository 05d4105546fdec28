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
/// Enough for a den upgrade, and for a trip up to the Coral Sea's shop with the farm's.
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

/// From the `rizid` save (tests/scripts/make_rizid_save.py): the autoplayer's story game at the top level, played on
/// from `throne` until the last of Rizid's keys came, with the Deep Sea's bots it bought on its way.
class PlaythroughOfTheCompanion : public Journey {
protected:
    void StartFromTheKeys() {
        namespace fs = std::filesystem;
        const fs::path project = fs::canonical(Application::ShippedContentFolder()).parent_path();
        fs::copy(project / "tests/journeys/sturdiness/saves/rizid", dataFolder.Path());
        // The hour it was saved at.
        options.now = DateTime::Parse("2027-03-01 14:24:00");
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

TEST_F(PlaythroughOfTheCompanion, RizidAndTheBotsOfBothSeasAddToTheIncome) {
    StartFromTheKeys();
    Autoplayer player(*game);
    RizidWatch rizid;
    double lookedAt = game->SecondsPlayed();
    // The game passes through three stages: before Rizid is out, with Rizid out and before the Coral Sea's bots,
    // and with every helper at work. The earnings and the time at the start of each are kept.
    std::array<double, 3> stageAt{game->SecondsPlayed(), 0, 0};
    std::array<Earnings, 3> stageEarned{Earned(), {}, {}};
    int stage = 0;
    const auto allAtWork = [&] { return AllBotsBought() && DenLevels() > 0 && rizid.attacks > 0; };
    const auto watching = [&](const Autoplayer::Goal& goal) {
        return [&, goal] {
            rizid.Look(game->SecondsPlayed() - lookedAt);
            lookedAt = game->SecondsPlayed();
            if ((stage == 0 && rizid.summons > 0) || (stage == 1 && allAtWork())) {
                ++stage;
                stageAt[stage] = game->SecondsPlayed();
                stageEarned[stage] = Earned();
            }
            return goal();
        };
    };

    ASSERT_TRUE(player.Play(kLongestUntilAllAtWork, watching(allAtWork)).reached) << player.LastDeed();
    if (stage == 1) {
        stage = 2;
        stageAt[2] = game->SecondsPlayed();
        stageEarned[2] = Earned();
    }
    const int attacksBefore = rizid.attacks;
    const double outBefore = rizid.outSeconds;
    player.Play(kWatched, watching([] { return false; }));
    const Earnings atEnd = Earned();

    std::cout << fmt::format(
        "Rizid first out at {:.0f} min, every helper at work at {:.0f} min; in the half hour after, Rizid was out "
        "{:.1f} min and bit {} times\n",
        (stageAt[1] - stageAt[0]) / kMinute, (stageAt[2] - stageAt[0]) / kMinute,
        (rizid.outSeconds - outBefore) / kMinute, rizid.attacks - attacksBefore);
    const std::array<const char*, 3> names{"before Rizid is out", "Rizid out, no Coral Sea bots",
                                           "Rizid and the bots of both seas"};
    std::cout << "| Stage | Minutes | Bones sold | Bones, bots | Deep bones sold | Deep bones, bots |\n";
    for (std::size_t at = 0; at < names.size(); ++at) {
        const Earnings& from = stageEarned[at];
        const Earnings& to = at + 1 < names.size() ? stageEarned[at + 1] : atEnd;
        const double seconds = (at + 1 < names.size() ? stageAt[at + 1] : game->SecondsPlayed()) - stageAt[at];
        if (seconds <= 0) continue;
        std::cout << fmt::format(
            "| {} | {:.0f} | {:.0f} | {:.0f} | {:.0f} | {:.0f} |\n", names[at], seconds / kMinute,
            Rate(from, to, "fishbone", kOwnSales, seconds), Rate(from, to, "fishbone", kBotSales, seconds),
            Rate(from, to, "deep_bone", kOwnSales, seconds), Rate(from, to, "deep_bone", kBotSales, seconds));
    }
    EXPECT_GT(Rate(stageEarned[2], atEnd, "deep_bone", kBotSales, kWatched), 0) << "the Deep Sea's bots sold";
    EXPECT_GT(Rate(stageEarned[2], atEnd, "fishbone", kBotSales, kWatched), 0) << "the Coral Sea's bots sold";
    EXPECT_GT(rizid.attacks, attacksBefore) << "Rizid went on biting";
}

}  // namespace
}  // namespace zarv
