#include <array>
#include <csignal>
#include <nlohmann/json.hpp>
#include <span>
#include <thread>
#include <tuple>

#include "engine/core/json.h"
#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/quest.h"
#include "journeys/sturdiness/sturdiness_test.h"
#include "support/child_process.h"

namespace zarv {
namespace {

using testing::HasSubstr;
using testing::Not;

/// From each save: so many in the long suites, and a few in every run.
constexpr int kKills = 50;
constexpr int kFewKills = 6;
/// More than the game gets through before the kill, and less than fills a pipe.
constexpr int kQueuedRounds = 300;

/// A field of a saved model that only ever grows. A model's growth is the sum of its growing fields, with a flag that
/// is set counting one and a list counting its members.
struct GrowingField {
    std::string_view key;
    double weight = 1;
};

/// What most models keep of the player's progress: levels, counts and the flags of what is done.
constexpr std::array kProgress{
    GrowingField{"lvl"}, GrowingField{"level"}, GrowingField{"incomeLvl"}, GrowingField{"capLvl"},
    GrowingField{"count"}, GrowingField{"huntCount"}, GrowingField{"UseCount"}, GrowingField{"isComplete"},
    GrowingField{"Completed"}, GrowingField{"didCompleted"}, GrowingField{"IsFinished"},
    // The chain's reward flag falls back when its next goal begins, which the goal's index more than makes up for.
    GrowingField{"questIndex", 2}, GrowingField{"rewardCollected"},
    // A jigsaw's state only moves on and its pieces only add up; the statue only rises; the spending marks only pass.
    GrowingField{"State"}, GrowingField{"DroppedPieceCount"}, GrowingField{"IsRised"}, GrowingField{"CurrentLTVIndex"}};
/// The films seen for the pass, and the rewards taken from it, which its weekly twin begins again each week.
constexpr std::array kPassProgress{GrowingField{"RWCount"}, GrowingField{"COrder"}};
/// Once copied from the legacy keys, a subscription's record is never copied again.
constexpr std::array kTransferred{GrowingField{"Transferred"}};

/// A model of the saved root: what of it only grows, or why nothing does.
struct SavedModel {
    std::string_view name;
    std::span<const GrowingField> grows;
    std::string_view whyNothingGrows;
};

/// Every model that the save holds. A model added to the save and not here fails the test, so that someone decides
/// what of it a kill must never take back.
constexpr std::array kSavedModels{
    SavedModel{"Market", kProgress},
    SavedModel{"Boss", kProgress},
    SavedModel{"Bot", kProgress},
    SavedModel{"CP", kProgress},
    SavedModel{"Converter", kProgress},
    SavedModel{"Cooler", kProgress},
    SavedModel{"Currency", {}, "the wallet is spent as it is earned; the driver's stats stand for what it bought"},
    SavedModel{"Player", kProgress},
    SavedModel{"Farm", kProgress},
    SavedModel{"Quest", kProgress},
    SavedModel{"Mail", {}, "letters come and go as they are read"},
    SavedModel{"MQuest", kProgress},
    SavedModel{"Reward", {}, "the task milestones begin again after the last"},
    SavedModel{"Offer", {}, "deals open and close with the clock"},
    SavedModel{"Task", {}, "it is empty: the tasks live in the preferences"},
    SavedModel{"Tutorial", kProgress},
    SavedModel{"Cthulhu", kProgress},
    SavedModel{"Rizid", kProgress},
    SavedModel{"LinearQuest", kProgress},
    SavedModel{"EnergyCargoCapacity", {}, "energy is made and spent, and the films counted afresh each day"},
    SavedModel{"BottlePuzzle", kProgress},
    SavedModel{"BreakablePuzzle", {}, "the breakable jigsaw begins again when its time runs out"},
    SavedModel{"EnergyPuzzle", kProgress},
    SavedModel{"PhysicalPuzzle", kProgress},
    SavedModel{"ShellPuzzle", kProgress},
    SavedModel{"TravelPuzzle", kProgress},
    SavedModel{"FarmFactory", {}, "the factories' goods are made and collected"},
    SavedModel{"LTVMilestoneData", kProgress},
    SavedModel{"SubscriptionData", kTransferred},
    SavedModel{"RWGeneralRData", kPassProgress},
    SavedModel{"RWWeeklyRData", {}, "the weekly pass begins again each week"},
    SavedModel{"RWOfferData", {}, "the offer comes and expires"},
    SavedModel{"DailyReward", {}, "the calendar goes round its week"},
};

double GrowthIn(const Json& value, std::span<const GrowingField> fields) {
    double sum = 0;
    if (value.is_array()) {
        for (const Json& item : value) sum += GrowthIn(item, fields);
    } else if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            const auto field = std::ranges::find(fields, key, &GrowingField::key);
            if (field == fields.end()) {
                sum += GrowthIn(item, fields);
            } else if (item.is_boolean()) {
                sum += field->weight * (item.get<bool>() ? 1 : 0);
            } else if (item.is_number()) {
                sum += field->weight * item.get<double>();
            } else if (item.is_array()) {
                sum += field->weight * static_cast<double>(item.size());
            }
        }
    }
    return sum;
}

/// The save names each model of `kSavedModels`, and no other.
void ExpectEveryModelListed(const Json& storage) {
    std::vector<std::string> saved;
    for (const auto& [name, model] : storage.items()) saved.push_back(name);
    std::vector<std::string> listed;
    for (const SavedModel& model : kSavedModels) {
        listed.emplace_back(model.name);
        EXPECT_NE(model.grows.empty(), model.whyNothingGrows.empty()) << model.name;
    }
    EXPECT_THAT(saved, testing::UnorderedElementsAreArray(listed));
}

/// The Deep Sea lies this far along x, beyond the Coral Sea.
constexpr double kDeepSeaX = 500;
/// The creature's last level, as the driver reports it.
constexpr int kTopLevel = 16;

/// The creature's saved place lies in its saved sea, which a stop between a ride and the next full save once broke.
void ExpectThePlaceInItsSea(const TemporaryFolder& folder) {
    const Json player = ParseJson(folder.Read("storage.json")).at("Player");
    if (!player.contains("Pos")) return;
    const bool deep = player.value("CurrLvl", 1) == 2;
    EXPECT_EQ(player["Pos"]["x"].get<double>() > kDeepSeaX, deep) << player.dump();
}

/// What only ever grows in a game: what the driver reports, and the growing fields of the saved models.
struct Achievements {
    std::pair<int, int> levelAndExperience;
    std::map<std::string, double> upgradedStats;
    std::map<std::string, double> savedModels;

    static Achievements Of(const Json& state) {
        Achievements read{{state.at("level"), state.at("experience")}};
        for (const char* stat : {"CargoCapacity", "CatchingRadius", "CatchingSpeed", "CatchingTentacles", "HP"})
            read.upgradedStats[stat] = state.at("stats").at(stat);
        return read;
    }

    /// The models of the save in that folder, as it lies on the disk.
    void ReadModels(const TemporaryFolder& folder) {
        const Json storage = ParseJson(folder.Read("storage.json"));
        for (const SavedModel& model : kSavedModels) {
            if (model.grows.empty()) continue;
            const std::string name(model.name);
            savedModels[name] = storage.contains(name) ? GrowthIn(storage.at(name), model.grows) : 0;
        }
    }
};

/// The driver's process, killed at random moments, and started again on what it left.
class KilledTest : public SturdinessTest {
protected:
    void Launch() {
        options.now = options.now.AddHours(1);
        process.emplace("zarvelune-driver", std::vector<std::string>{"--data-dir", dataFolder.Path(), "--now",
                                                                     options.now.ToString("yyyy-MM-dd HH:mm:ss"),
                                                                     "--seed", std::to_string(dice.Next())});
    }

    Json Ask(const std::string& command) {
        process->WriteLine(command);
        const Json answer = ParseJson(process->ReadLine().value_or("{}"));
        if (!answer.value("ok", false))
            throw Error(fmt::format("{} gave {}\n{}", command, answer.dump(), process->ErrorOutput()));
        return answer;
    }

    void KillWithin(double seconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(dice.Range(0.0, seconds)));
        process->Signal(SIGKILL);
        EXPECT_EQ(process->ExitStatus(), 128 + SIGKILL);
        EXPECT_THAT(process->ErrorOutput(), testing::AllOf(Not(HasSubstr("[error]")), Not(HasSubstr("[warning]"))));
    }

    /// Now and then a kill while the game loads; then a start that must bring back no less than the last save, which
    /// it writes back at once, so that the disk shows what was loaded.
    Achievements StartAndExpectNothingLost(int start) {
        if (start % 5 == 0) {
            Launch();
            process->WriteLine(R"({"do": "ready"})");
            KillWithin(0.5);
        }
        Launch();
        Ask(R"({"do": "ready"})");
        Achievements loaded = Achievements::Of(Ask(R"({"do": "state"})"));
        // At the top level a full bar starts again from nothing on the same level, so there only the level holds.
        if (saved.levelAndExperience.first < kTopLevel) {
            EXPECT_GE(loaded.levelAndExperience, saved.levelAndExperience);
        } else {
            EXPECT_GE(loaded.levelAndExperience.first, saved.levelAndExperience.first);
        }
        for (const auto& [stat, value] : saved.upgradedStats) EXPECT_GE(loaded.upgradedStats.at(stat), value) << stat;
        Ask(R"({"do": "away", "seconds": 0})");
        loaded.ReadModels(dataFolder);
        ExpectThePlaceInItsSea(dataFolder);
        for (const auto& [model, growth] : saved.savedModels)
            EXPECT_GE(loaded.savedModels.at(model), growth) << model << " lost what was saved";
        return loaded;
    }

    /// Saves so often that the kill is likely to fall in the middle of a save.
    void PlayAndSaveUntilKilled() {
        Ask(fmt::format(R"({{"do": "autoplay", "seconds": 6{}}})", videos));
        for (int round = 0; round < kQueuedRounds; ++round) {
            process->WriteLine(fmt::format(R"({{"do": "autoplay", "seconds": 0.3{}}})", videos));
            process->WriteLine(R"({"do": "state"})");
            process->WriteLine(R"({"do": "away", "seconds": 1})");
        }
        NoteNextSave();
        KillWithin(0.1);
        while (NoteNextSave()) {
        }
        saved.ReadModels(dataFolder);
    }

    /// A save is known to have finished once the command that caused it has been answered.
    bool NoteNextSave() {
        process->ReadLine();
        const std::optional<std::string> state = process->ReadLine();
        if (!process->ReadLine()) return false;
        const Achievements reported = Achievements::Of(ParseJson(*state));
        saved.levelAndExperience = reported.levelAndExperience;
        saved.upgradedStats = reported.upgradedStats;
        return true;
    }

    std::optional<ChildProcess> process;
    Achievements saved;
    /// Added to each autoplay: whether the autoplayer watches the films.
    std::string videos;
};

/// From a save in the Coral Sea, from one at the Deep Sea's arrival with its story ahead, from one at its last levels
/// with the bosses' hunts under way, and from one at the top level with Rizid's keys in hand; so many kills from each
/// for the long suite, and a few from the Deep Sea's two for every run.
class KilledAtRandom : public KilledTest, public testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(KilledAtRandom, TheGameStartsEveryTimeWithNoLessThanItsLastSave) {
    const auto [save, kills] = GetParam();
    Seed(1);
    PlaceSave(save);
    std::optional<Achievements> first;
    for (int kill = 1; kill <= kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("start {}", kill));
        const Achievements loaded = StartAndExpectNothingLost(kill);
        if (!first) {
            // As the game writes it, which an older save may not be.
            ExpectEveryModelListed(ParseJson(dataFolder.Read("storage.json")));
            first = loaded;
        }
        PlayAndSaveUntilKilled();
    }
    EXPECT_GT(saved.levelAndExperience, first->levelAndExperience) << "there was never anything to lose";
}

std::string SaveName(const testing::TestParamInfo<KilledAtRandom::ParamType>& info) {
    return std::get<0>(info.param);
}

INSTANTIATE_TEST_SUITE_P(Playthrough, KilledAtRandom,
                         testing::Values(std::tuple("early", kKills), std::tuple("story", kKills),
                                         std::tuple("throne", kKills), std::tuple("rizid", kKills)),
                         SaveName);
INSTANTIATE_TEST_SUITE_P(DeepSea, KilledAtRandom,
                         testing::Values(std::tuple("story", kFewKills), std::tuple("rizid", kFewKills)), SaveName);

/// Ripjaws's anchors in the throne's save: 28 of his 52 handed in and 10 more in the wallet, where the Coral Sea's
/// stray anchors, a quest long completed, had asked for the same item.
class KilledWhileGathering : public KilledTest {
protected:
    /// So many lives of so many game seconds each: short enough that no one life gathers all that he lacks.
    static constexpr int kLives = 8;
    static constexpr double kLifeSeconds = 120;

    /// What the save on the disk has of Ripjaws's anchors, handed in and held; and whether his quest is completed.
    std::pair<double, bool> Gathered() const {
        const Json storage = ParseJson(dataFolder.Read("storage.json"));
        double gathered = 0;
        bool done = false;
        for (const Json& quest : storage.at("Quest").at("Quests")) {
            if (quest.at("name") != "Ripjaws") continue;
            gathered += quest.at("detail").at("need").at("depositAmount").get<double>();
            done = quest.at("detail").at("state") == static_cast<int>(QuestState::Completed);
        }
        for (const Json& amount : storage.at("Currency").at("Quest")) {
            if (amount.at("currencyType") == static_cast<int>(CurrencyType::q_anchor))
                gathered += amount.at("currencyValue").get<double>();
        }
        return {gathered, done};
    }
};

/// Killed over and over between a save and the hand-in, the game starts with all that was gathered, so that lives
/// too short to gather the whole need still get the quest done. A completed quest's cleanup of its own leftovers once
/// emptied the wallet at every start, and the whole game never got past the last quests of the Deep Sea.
TEST_F(KilledWhileGathering, KeepsWhatAQuestGatheredAndNotHandedInSoThatShortLivesFinishIt) {
    Seed(1);
    PlaceSave("throne");
    auto [gathered, done] = Gathered();
    ASSERT_GT(gathered, 28) << "the save no longer holds anchors for Ripjaws";
    bool killedWhileHolding = false;
    int life = 0;
    while (++life <= kLives && !done && !HasFailure()) {
        SCOPED_TRACE(fmt::format("life {}", life));
        Launch();
        Ask(R"({"do": "ready"})");
        Ask(R"({"do": "away", "seconds": 0})");
        EXPECT_GE(Gathered().first, gathered) << "the start lost what was gathered";
        done = Ask(fmt::format(R"({{"do": "autoplay", "seconds": {}, "until_quest": "Ripjaws"}})", kLifeSeconds))
                   .at("reached");
        Ask(R"({"do": "away", "seconds": 1})");
        const Json wallet = Ask(R"({"do": "state"})").at("wallet");
        killedWhileHolding = killedWhileHolding || wallet.value("q_anchor", 0.0) > 0;
        gathered = Gathered().first;
        process->WriteLine(fmt::format(R"({{"do": "autoplay", "seconds": {}}})", kLifeSeconds));
        KillWithin(0.5);
    }
    EXPECT_TRUE(done) << "Ripjaws has " << gathered << " anchors after " << life - 1 << " lives";
    EXPECT_TRUE(killedWhileHolding) << "no kill fell while anchors were held";
}

/// A whole game takes a hundred kills or so, five game minutes apart; many more mean that the game no longer gets on.
constexpr int kMostKillsOfAWholeGame = 600;
constexpr double kLongestStretch = 600;

/// The story is over once the top level is reached and Rizid, the last of it, is freed, which wakes the portal.
bool IsTheStoryOver(const Json& storage, const Achievements& loaded) {
    const Json& story = storage.at("MQuest");
    const Json& lines = story.at("QuestStatuses");
    return loaded.levelAndExperience.first >= kTopLevel && story.value("PortalActive", false) &&
           std::ranges::any_of(lines, [](const Json& line) {
               return line.value("Name", "") == "MainQuest_Rizid" && line.value("Completed", false);
           });
}

/// Until the tutorial is over, every start is a new game, so a save promises nothing before it.
bool IsTheTutorialOver(const Json& storage) {
    return storage.contains("Tutorial") && storage["Tutorial"].value("IsFinished", false);
}

/// The whole game, as the autoplayer plays it from a fresh start watching every film, killed at random moments all
/// the way to the portal: in the middle of play, amid saves, and while loading. It takes an hour or more of the
/// machine's clock, so it runs with the long suites; the Deep Sea's kills above hold the newest models in every run.
class LongPlaythroughOfTheWholeGameKilledAtRandom : public KilledTest {};

TEST_F(LongPlaythroughOfTheWholeGameKilledAtRandom, LosesNothingThatWasSaved) {
    Seed(1);
    videos = R"(, "videos": true)";
    bool isOver = false;
    int kill = 0;
    while (!isOver && !HasFailure()) {
        ASSERT_LT(++kill, kMostKillsOfAWholeGame) << "the game stopped getting on";
        SCOPED_TRACE(fmt::format("start {}", kill));
        const Achievements loaded = StartAndExpectNothingLost(kill);
        const Json storage = ParseJson(dataFolder.Read("storage.json"));
        if (kill == 1) ExpectEveryModelListed(storage);
        isOver = IsTheStoryOver(storage, loaded);
        if (isOver) break;
        const bool tutorialOver = IsTheTutorialOver(storage);
        const double stretch = tutorialOver ? dice.Range(0.0, kLongestStretch) : kLongestStretch;
        Ask(fmt::format(R"({{"do": "autoplay", "seconds": {}{}}})", stretch, videos));
        if (dice.Range(0, 2) == 0) {
            PlayAndSaveUntilKilled();
        } else {
            // In the middle of the next stretch, where only the game's own saves fall.
            process->WriteLine(fmt::format(R"({{"do": "autoplay", "seconds": {}{}}})", kLongestStretch, videos));
            KillWithin(3);
            saved.ReadModels(dataFolder);
        }
        if (!IsTheTutorialOver(ParseJson(dataFolder.Read("storage.json")))) saved = {};
    }
    EXPECT_TRUE(isOver);
    EXPECT_GE(saved.levelAndExperience.first, kTopLevel);
}

}  // namespace
}  // namespace zarv
