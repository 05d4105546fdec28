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

/// What only ever grows in a game.
struct Achievements {
    std::pair<int, int> levelAndExperience;
    std::map<std::string, double> upgradedStats;

    static Achievements Of(const Json& state) {
        Achievements read{{state.at("level"), state.at("experience")}};
        for (const char* stat : {"CargoCapacity", "CatchingRadius", "CatchingSpeed", "CatchingTentacles", "HP"})
            read.upgradedStats[stat] = state.at("stats").at(stat);
        return read;
    }
};

class PlaythroughKilled : public SturdinessTest {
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
    }

    /// A save is known to have finished once the command that caused it has been answered.
    bool NoteNextSave() {
        process->ReadLine();
        const std::optional<std::string> state = process->ReadLine();
        if (!process->ReadLine()) return false;
        saved = Achievements::Of(ParseJson(*state));
        return true;
    }

    std::optional<ChildProcess> process;
    Achievements saved;
};

TEST_F(PlaythroughKilled, TheGameStartsEveryTimeWithNoLessThanItsLastSave) {
    Seed(1);
    PlaceSave("early");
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
        const Achievements loaded = Achievements::Of(Ask(R"({"do": "state"})"));
        ASSERT_GE(loaded.levelAndExperience, saved.levelAndExperience);
        for (const auto& [stat, value] : saved.upgradedStats) ASSERT_GE(loaded.upgradedStats.at(stat), value) << stat;
        if (!first) first = loaded;
        PlayAndSaveUntilKilled();
    }
    EXPECT_GT(saved.levelAndExperience, first->levelAndExperience) << "there was never anything to lose";
}

}  // namespace
}  // namespace zarv
