#include <array>
#include <csignal>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/json.h"
#include "journeys/sturdiness/sturdiness_test.h"
#include "support/child_process.h"

namespace zarv {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kKills = 50;
/// More than the game gets through before the kill, and less than fills a pipe.
constexpr int kQueuedRounds = 300;

/// Of the saved models whose progress a player never loses, the fields that only ever grow: levels, counts and the
/// flags of what is done. A model's growth is their sum, with a flag that is set counting one.
struct GrowingField {
    std::string_view key;
    double weight = 1;
};
constexpr std::array kGrowingModels{"Market",       "Player",       "Farm",           "Quest",
                                    "MQuest",       "CP",           "Converter",      "Boss",
                                    "Bot",          "Cooler",       "Rizid",          "LinearQuest",
                                    "Tutorial",     "Cthulhu",      "ShellPuzzle",    "BottlePuzzle",
                                    "EnergyPuzzle", "TravelPuzzle", "PhysicalPuzzle", "LTVMilestoneData"};
constexpr std::array kGrowingFields{
    GrowingField{"lvl"}, GrowingField{"level"}, GrowingField{"incomeLvl"}, GrowingField{"capLvl"},
    GrowingField{"count"}, GrowingField{"huntCount"}, GrowingField{"UseCount"}, GrowingField{"isComplete"},
    GrowingField{"Completed"}, GrowingField{"didCompleted"}, GrowingField{"IsFinished"},
    // The chain's reward flag falls back when its next goal begins, which the goal's index more than makes up for.
    GrowingField{"questIndex", 2}, GrowingField{"rewardCollected"},
    // A jigsaw's state only moves on and its pieces only add up; the statue only rises; the spending marks only pass.
    GrowingField{"State"}, GrowingField{"DroppedPieceCount"}, GrowingField{"IsRised"}, GrowingField{"CurrentLTVIndex"}};

double GrowthIn(const Json& value) {
    double sum = 0;
    if (value.is_array()) {
        for (const Json& item : value) sum += GrowthIn(item);
    } else if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            const auto* field = std::ranges::find(kGrowingFields, key, &GrowingField::key);
            if (field != kGrowingFields.end() && item.is_boolean()) {
                sum += field->weight * (item.get<bool>() ? 1 : 0);
            } else if (field != kGrowingFields.end() && item.is_number()) {
                sum += field->weight * item.get<double>();
            } else {
                sum += GrowthIn(item);
            }
        }
    }
    return sum;
}

/// The Deep Sea lies this far along x, beyond the Coral Sea.
constexpr double kDeepSeaX = 500;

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
        for (const char* model : kGrowingModels)
            savedModels[model] = storage.contains(model) ? GrowthIn(storage.at(model)) : 0;
    }
};

/// From a save in the Coral Sea, from one at the Deep Sea's arrival with its story ahead, from one at its last levels
/// with the bosses' hunts under way, and from one at the top level with Rizid's keys in hand.
class KilledAtRandom : public SturdinessTest, public testing::WithParamInterface<std::string> {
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

    /// Saves so often that the kill is likely to fall in the middle of a save.
    void PlayAndSaveUntilKilled() {
        Ask(R"({"do": "autoplay", "seconds": 6})");
        for (int round = 0; round < kQueuedRounds; ++round) {
            process->WriteLine(R"({"do": "autoplay", "seconds": 0.3})");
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
};

TEST_P(KilledAtRandom, TheGameStartsEveryTimeWithNoLessThanItsLastSave) {
    Seed(1);
    PlaceSave(GetParam());
    std::optional<Achievements> first;
    for (int kill = 1; kill <= kKills; ++kill) {
        SCOPED_TRACE(fmt::format("start {}", kill));
        if (kill % 5 == 0) {
            Launch();
            process->WriteLine(R"({"do": "ready"})");
            KillWithin(0.5);
        }
        Launch();
        Ask(R"({"do": "ready"})");
        Achievements loaded = Achievements::Of(Ask(R"({"do": "state"})"));
        ASSERT_GE(loaded.levelAndExperience, saved.levelAndExperience);
        for (const auto& [stat, value] : saved.upgradedStats) ASSERT_GE(loaded.upgradedStats.at(stat), value) << stat;
        // What was loaded is written back at once, so that the disk shows it.
        Ask(R"({"do": "away", "seconds": 0})");
        loaded.ReadModels(dataFolder);
        ExpectThePlaceInItsSea(dataFolder);
        for (const auto& [model, growth] : saved.savedModels)
            ASSERT_GE(loaded.savedModels.at(model), growth) << model << " lost what was saved";
        if (!first) first = loaded;
        PlayAndSaveUntilKilled();
    }
    EXPECT_GT(saved.levelAndExperience, first->levelAndExperience) << "there was never anything to lose";
}

INSTANTIATE_TEST_SUITE_P(Playthrough, KilledAtRandom, testing::Values("early", "story", "throne", "rizid"));

}  // namespace
}  // namespace zarv
