#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/json.h"
#include "game/app/levels/level_system.h"
#include "game/companions/bots/bot_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/mainquest/firezone/main_quest_portal.h"
#include "game/persistence/storage/r_storage.h"
#include "game/player/controller/player_controller.h"
#include "game/progression/linearquests/linear_quest_manager.h"
#include "game/progression/tasks/task_manager.h"
#include "journeys/census.h"
#include "support/journey.h"
#include "support/pacing_log.h"

namespace zarv {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr int kDeepSea = 2;
constexpr int kTopLevel = 16;
/// world.md's six to ten hours to the top level, and the twenty minutes of films that each hour of them adds.
constexpr double kFewestHours = 6 * kHour;
constexpr double kMostHours = 13 * kHour;
/// The first hour of a fresh game, in which every feature of the Coral Sea's first levels opens.
constexpr double kFirstHour = kHour;
constexpr float kAtThePortal = 7;
/// The breakable chest's cycles that a whole game claims: its hour runs out again and again over the Deep Sea.
constexpr int kChestCycles = 2;
/// The longest that a player may play on without getting anywhere.
constexpr double kLongestIdle = 2 * kMinute;

const std::vector<std::string> kCoralStory = {
    "Abyss",         "BoneFeast",    "TheDeal",       "GillHunt",         "AquaClean",       "Infestation",
    "OceanConquest", "StrayAnchors", "Revenge",       "QuickSoup",        "TreasureTime",    "WantMore",
    "Taste",         "Control",      "KingOfTheSeas", "MainQuest_Rocket", "MainQuest_Kustov"};
const std::vector<std::string> kDeepStory = {"Seismograph",           "MeltingField",      "TreasuresOfChutulu",
                                             "MainQuest_Seismograph", "MainQuest_Chutulu", "MainQuest_Rizid"};

bool AnyPuzzleBegun() {
    const RStorage& saved = RStorage::Instance();
    for (const PuzzleDataModel* puzzle : std::initializer_list<const PuzzleDataModel*>{
             saved.ShellPuzzleDataModel.get(), saved.BottlePuzzleDataModel.get(), saved.EnergyPuzzleDataModel.get(),
             saved.TravelPuzzleDataModel.get(), saved.PhysicalPuzzleDataModel.get(),
             saved.BreakablePuzzleDataModel.get()}) {
        if (puzzle->DroppedPieceCount > 0 || puzzle->State >= PuzzleState::Completed) return true;
    }
    return false;
}

/// The Coral Sea's four jigsaws and the Glowworm Caves' physical one.
bool EveryJigsawClaimed() {
    const RStorage& saved = RStorage::Instance();
    return std::ranges::all_of(
        std::initializer_list<const PuzzleDataModel*>{
            saved.ShellPuzzleDataModel.get(), saved.BottlePuzzleDataModel.get(), saved.EnergyPuzzleDataModel.get(),
            saved.TravelPuzzleDataModel.get(), saved.PhysicalPuzzleDataModel.get()},
        [](const PuzzleDataModel* puzzle) { return puzzle->State == PuzzleState::Claimed; });
}

bool AnyTaskClaimed() {
    const auto claimed = [](const std::shared_ptr<TaskBase>& task) { return task->Progress().DidCollected(); };
    return std::ranges::any_of(TaskManager::GetDailyTasks(), claimed) ||
           std::ranges::any_of(TaskManager::GetWeeklyTasks(), claimed);
}

bool AnyBotBought() {
    for (const BotType type : EnumValues<BotType>())
        for (const int sea : {1, 2})
            if (BotManager::GetBotCountLevel(type, sea) > 0) return true;
    return false;
}

bool AnyEventCurrencyHeld() {
    return std::ranges::any_of(EnumValues<CurrencyType>(), [](CurrencyType type) {
        return EnumName(type).starts_with("e_") && EconomyManager::GetCurrencyAmount(type) > 0;
    });
}

/// A feature of the game, met once its saved state says that the player has used it.
struct Feature {
    std::string name;
    std::function<bool()> isMet;
    std::optional<double> metAt;
};

std::vector<Feature> Features() {
    return {
        {"a jigsaw piece seated", AnyPuzzleBegun},
        {"a task claimed", AnyTaskClaimed},
        {"the linear chain finished", [] { return LinearQuests::LinearQuestManager::DidTakeReward(); }},
        {"an event's currency earned", AnyEventCurrencyHeld},
        {"a bot bought", AnyBotBought},
        {"the Deep Sea reached", [] { return LevelSystem::CurrentLevelNoStatic() == kDeepSea; }},
        {"Rizid freed", Autoplayer::QuestCompleted("MainQuest_Rizid")},
        {"Rizid called out", [] { return RStorage::Instance().RizidDataModel->UseCount > 0; }},
    };
}

/// One autoplayer, watching every rewarded video it is offered, plays a fresh game by touch through both seas'
/// stories to the top level and the awakened portal, and meets each of the game's features on the way.
class PlaythroughOfTheWholeGame : public Journey {
protected:
    /// Plays until `goal` or the limit, noting when each feature is first met; returns whether the goal was reached.
    bool PlayFresh(std::uint64_t seed, double limit, const std::function<bool()>& goal) {
        options.seed = seed;
        Start();
        Autoplayer player(*game, {.watchesVideos = true});
        coral.emplace(*game, player, kCoralStory);
        const double start = game->SecondsPlayed();
        const auto lookOn = [&] {
            const double now = game->SecondsPlayed() - start;
            if (deep) {
                deep->Look();
            } else {
                coral->Look();
            }
            const PuzzleState chest = RStorage::Instance().BreakablePuzzleDataModel->State;
            if (chest == PuzzleState::Claimed && std::exchange(chestState, chest) != PuzzleState::Claimed)
                ++chestClaims;
            chestState = chest;
            for (Feature& feature : features)
                if (!feature.metAt && feature.isMet()) feature.metAt = now;
            if (!deep && LevelSystem::CurrentLevelNoStatic() == kDeepSea) {
                deep.emplace(*game, player, kDeepStory, CurrencyType::c_deep_bone);
                deepFrom = now;
            }
            return goal();
        };
        bool reached = false;
        EXPECT_NO_THROW(reached = player.Play(limit, lookOn).reached) << player.LastDeed();
        played = game->SecondsPlayed() - start;
        longestIdle = player.LongestIdle().seconds;
        std::cout << "the longest stretch without progress: " << player.DescribeLongestIdle() << "\n";
        return reached;
    }

    void PrintTable(std::uint64_t seed) const {
        std::cout << "seed " << seed << ", the Coral Sea: " << coral->Table() << coral->Pastimes();
        if (deep)
            std::cout << "the Deep Sea, from " << deepFrom / kMinute << " min: " << deep->Table() << deep->Pastimes();
        std::cout << "level  reached (h:mm from a fresh start)\n";
        for (const auto& [number, level] : Levels())
            std::cout << fmt::format("{:5}  {}:{:02}\n", number, static_cast<int>(level / kHour),
                                     static_cast<int>(level / kMinute) % 60);
        for (const Feature& feature : features) {
            std::cout << fmt::format("{:28} {}\n", feature.name,
                                     feature.metAt ? fmt::format("{:.0f} min", *feature.metAt / kMinute) : "never");
        }
        const RStorage& saved = RStorage::Instance();
        for (const auto& [name, puzzle] : std::initializer_list<std::pair<const char*, const PuzzleDataModel*>>{
                 {"shell", saved.ShellPuzzleDataModel.get()},
                 {"bottle", saved.BottlePuzzleDataModel.get()},
                 {"energy", saved.EnergyPuzzleDataModel.get()},
                 {"travel", saved.TravelPuzzleDataModel.get()},
                 {"physical", saved.PhysicalPuzzleDataModel.get()}}) {
            std::cout << fmt::format("the {} jigsaw {}, {} pieces seated\n", name, EnumName(puzzle->State),
                                     puzzle->DroppedPieceCount);
        }
        std::cout << chestClaims << " chest cycles claimed\n";
        std::cout << RecentAnalytics("rw_ad_completed").size() << " videos watched to the end, "
                  << RecentAnalytics("free_gift_collected").size() << " free gifts taken, in "
                  << fmt::format("{:.1f}", played / kHour) << " h\n";
    }

    /// Each level the player saw, and when it came from the fresh start.
    std::map<int, double> Levels() const {
        std::map<int, double> levels;
        for (const auto& [number, level] : coral->levels) levels.emplace(number, level.reachedAt);
        if (deep) {
            for (const auto& [number, level] : deep->levels) levels.emplace(number, deepFrom + level.reachedAt);
        }
        return levels;
    }

    /// The lines of that event in the analytics, with those of the file that the log last rolled over: a whole game
    /// writes more than one file holds.
    std::vector<std::string> RecentAnalytics(std::string_view event) const {
        const std::string key = fmt::format(R"("event":"{}")", event);
        std::vector<std::string> lines;
        for (const char* name : {"analytics.jsonl.1", "analytics.jsonl"}) {
            if (!std::filesystem::exists(dataFolder.Path() / name)) continue;
            std::istringstream file(dataFolder.Read(name));
            for (std::string line; std::getline(file, line);)
                if (line.find(key) != std::string::npos) lines.push_back(line);
        }
        return lines;
    }

    /// The films paid, and the shop gave a free item: both as analytics heard of them from the game.
    void ExpectTheShopAndTheFilmsUsed() const {
        const std::vector<std::string> videos = RecentAnalytics("rw_ad_completed");
        EXPECT_FALSE(videos.empty()) << "no rewarded video was watched to its end";
        EXPECT_TRUE(std::ranges::any_of(videos, [](const std::string& line) {
            const Json entry = ParseJson(line);
            return entry.contains("params") && entry["params"].value("amount", 0.0) > 0;
        })) << "no video paid";
        EXPECT_TRUE(std::ranges::any_of(RecentAnalytics("free_gift_collected"), [](const std::string& line) {
            return line.find("\"shop_") != std::string::npos;
        })) << "no free item was taken from the shop";
    }

    void ExpectMet(const std::vector<std::string>& names) const {
        for (const std::string& name : names) {
            const auto feature = std::ranges::find(features, name, &Feature::name);
            ASSERT_NE(feature, features.end()) << name;
            EXPECT_TRUE(feature->metAt) << name << " was never met";
        }
    }

    int Deaths() const {
        int deaths = 0;
        for (const PacingLog* log : {&*coral, deep ? &*deep : nullptr})
            if (log)
                for (const auto& [number, level] : log->levels) deaths += level.deaths;
        return deaths;
    }

    void ExpectTheWholeGame(std::uint64_t seed) {
        bool hasSeenThePortal = false;
        const auto isOver = [&] {
            const MainQuestPortal* portal = FindInScenes<MainQuestPortal>();
            hasSeenThePortal = hasSeenThePortal || (portal && portal->LocalData().didActivated &&
                                                    FlatDistance(PlayerController::GetAgentPosition(),
                                                                 portal->GetTransform().Position()) < kAtThePortal);
            return hasSeenThePortal && Autoplayer::LevelReached(kTopLevel)() &&
                   std::ranges::all_of(features, [](const Feature& feature) { return feature.metAt.has_value(); });
        };
        EXPECT_TRUE(PlayFresh(seed, kMostHours, isOver));
        PrintTable(seed);
        census.Take();

        const std::map<int, double> levels = Levels();
        ASSERT_TRUE(levels.contains(kTopLevel));
        EXPECT_GE(levels.at(kTopLevel), kFewestHours) << "the game is over too soon";
        EXPECT_TRUE(hasSeenThePortal);
        for (const std::string& line : kCoralStory) EXPECT_TRUE(coral->questsCompletedAt.contains(line)) << line;
        for (const std::string& line : kDeepStory) EXPECT_TRUE(deep->questsCompletedAt.contains(line)) << line;
        ExpectMet({"a jigsaw piece seated", "a task claimed", "the linear chain finished", "an event's currency earned",
                   "a bot bought", "Rizid freed", "Rizid called out", "every jigsaw claimed",
                   "two chest cycles claimed"});
        EXPECT_LE(longestIdle, kLongestIdle);
        ExpectTheShopAndTheFilmsUsed();
        EXPECT_EQ(Deaths(), 0);

        // What the whole game made, with what the content holds, leaves no registered component unexplained.
        census.TakeContent();
        census.ExpectEveryComponentServesOrIsListed();
    }

    std::vector<Feature> features = [this] {
        std::vector<Feature> all = Features();
        all.push_back({"every jigsaw claimed", EveryJigsawClaimed});
        all.push_back({"two chest cycles claimed", [this] { return chestClaims >= kChestCycles; }});
        return all;
    }();
    PuzzleState chestState{};
    int chestClaims = 0;
    double longestIdle = 0;
    std::optional<PacingLog> coral;
    std::optional<PacingLog> deep;
    double deepFrom = 0;
    double played = 0;
    Census census;
};

/// The whole game is hours of play, more than half an hour on the machine's clock: CI plays its first hour, in which
/// the features of the Coral Sea's first levels all open, and the story's two seas are held by their own playthroughs.
TEST_F(PlaythroughOfTheWholeGame, ItsFirstHourMeetsTheShopTheFilmsTheTasksTheChainAndTheJigsaws) {
    const auto allMet = [this] {
        return std::ranges::all_of(features | std::views::take(4),
                                   [](const Feature& f) { return f.metAt.has_value(); });
    };
    PlayFresh(1, kFirstHour, allMet);
    PrintTable(1);
    ExpectMet({"a jigsaw piece seated", "a task claimed", "the linear chain finished", "an event's currency earned"});
    ExpectTheShopAndTheFilmsUsed();
}

// Hours of play: with the long suites, all three seeds.
class LongPlaythroughOfTheWholeGame : public PlaythroughOfTheWholeGame {};

TEST_F(LongPlaythroughOfTheWholeGame, IsPlayedFromAFreshStartToThePortal) {
    ExpectTheWholeGame(1);
}

TEST_F(LongPlaythroughOfTheWholeGame, IsPlayedToThePortalOnASecondSeed) {
    ExpectTheWholeGame(2);
}

TEST_F(LongPlaythroughOfTheWholeGame, IsPlayedToThePortalOnAThirdSeed) {
    ExpectTheWholeGame(3);
}

}  // namespace
}  // namespace zarv
