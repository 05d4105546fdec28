#include <filesystem>
#include <iostream>
#include <map>

#include "engine/scene/application.h"
#include "game/enemies/bosses/boss_hunt_manager.h"
#include "game/mainquest/firezone/main_quest_portal.h"
#include "game/player/controller/player_controller.h"
#include "support/journey.h"
#include "support/pacing_log.h"

namespace zarv {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr int kTopLevel = 16;
/// The Coral Sea's story, on the autoplayer's pace, as the save that this starts from was played.
constexpr double kCoralSea = 3 * kHour;
/// The six to ten hours from a fresh start to the top level, less the Coral Sea's.
constexpr double kFewestHours = 6 * kHour - kCoralSea;
constexpr double kMostHours = 10 * kHour - kCoralSea;
constexpr float kAtThePortal = 7;
/// From the start of level 15: its two levels, the last keys and the crab boss.
constexpr double kLastLevels = 2 * kHour;

/// From a game saved by the autoplayer, it plays the rest of the Deep Sea's story by touch: the seismograph,
/// Chutulu's stones and Rizid's keys, two hunts and the crab boss, to the top level and the awakened portal.
class PlaythroughOfTheDeepSeasStory : public Journey {
protected:
    /// Plays from `save` for at most `limit` and prints the times of each level, which it returns.
    std::map<int, PacingLog::Level> PlayToThePortal(std::uint64_t seed, const char* save, double limit) {
        namespace fs = std::filesystem;
        const fs::path project = fs::canonical(Application::ShippedContentFolder()).parent_path();
        fs::copy(project / "tests/journeys/sturdiness/saves" / save, dataFolder.Path());
        options.seed = seed;
        Start();

        Autoplayer player(*game);
        PacingLog pacing(*game, player,
                         {"Seismograph", "MeltingField", "TreasuresOfChutulu", "MainQuest_Seismograph",
                          "MainQuest_Chutulu", "MainQuest_Rizid"},
                         CurrencyType::c_deep_bone);
        bool hasSeenThePortal = false;
        const auto lookOn = [&] {
            pacing.Look();
            const MainQuestPortal* portal = FindInScenes<MainQuestPortal>();
            hasSeenThePortal = hasSeenThePortal || (portal && portal->LocalData().didActivated &&
                                                    FlatDistance(PlayerController::GetAgentPosition(),
                                                                 portal->GetTransform().Position()) < kAtThePortal);
            return hasSeenThePortal && Autoplayer::LevelReached(kTopLevel)() && Hunts() >= 2 && IsCrabBeaten() &&
                   Autoplayer::QuestCompleted("MainQuest_Rizid")();
        };
        EXPECT_NO_THROW(EXPECT_TRUE(player.Play(limit, lookOn).reached) << player.LastDeed());
        std::cout << "seed " << seed << ": " << pacing.Table() << pacing.Pastimes() << Hunts()
                  << " hunts, the crab boss " << (IsCrabBeaten() ? "beaten" : "not beaten") << ", the portal "
                  << (hasSeenThePortal ? "" : "not ") << "reached\n"
                  << "the longest stretch without progress: " << player.DescribeLongestIdle() << "\n";
        for (auto level = std::next(pacing.levels.begin()); level != pacing.levels.end(); ++level) {
            std::cout << fmt::format("level {} at {:.0f} min, {:.0f} min after the last\n", level->first,
                                     level->second.reachedAt / kMinute,
                                     (level->second.reachedAt - std::prev(level)->second.reachedAt) / kMinute);
        }
        int deaths = 0;
        for (const auto& [number, level] : pacing.levels) deaths += level.deaths;
        EXPECT_EQ(deaths, 0);
        for (const char* line : {"MainQuest_Seismograph", "MainQuest_Chutulu", "MainQuest_Rizid"}) {
            EXPECT_TRUE(pacing.questsCompletedAt.contains(line)) << line;
        }
        return pacing.levels;
    }

    void ExpectTheWholeStory(std::uint64_t seed) {
        const std::map<int, PacingLog::Level> levels = PlayToThePortal(seed, "story", kMostHours);
        ASSERT_TRUE(levels.contains(kTopLevel));
        EXPECT_GE(levels.at(kTopLevel).reachedAt, kFewestHours) << "the Deep Sea is over too soon";
    }

    static int Hunts() { return BossHuntManager::GetData(BossHuntTypes::Brumaloth)->huntCount; }
    bool IsCrabBeaten() const {
        return std::ranges::any_of(Analytics("boss_killed"),
                                   [](const std::string& line) { return line.find("crabboss") != std::string::npos; });
    }
};

/// The autoplayer's game of the first seed, saved half a minute into level 15 (docs/testing.md says how): Chutulu has
/// risen, the seismograph has woken the portal, the hunt's three bosses are beaten, and four of Rizid's seven keys
/// are his. It is played on from the hour it was saved at.
TEST_F(PlaythroughOfTheDeepSeasStory, ItsLastLevelsArePlayedToThePortal) {
    options.now = DateTime::Parse("2027-03-01 13:42:00");
    PlayToThePortal(1, "throne", kLastLevels);
}

// The same game on other draws of the sea, with the long suites: the way home from the Sunken Throne took the first
// draw's autoplayer 20 s, and others circled for a quarter of an hour.
class LongPlaythroughOfTheDeepSeasStory : public PlaythroughOfTheDeepSeasStory {};

TEST_F(LongPlaythroughOfTheDeepSeasStory, ItsLastLevelsArePlayedToThePortalOnASecondSeed) {
    options.now = DateTime::Parse("2027-03-01 13:42:00");
    PlayToThePortal(2, "throne", kLastLevels);
}

TEST_F(LongPlaythroughOfTheDeepSeasStory, ItsLastLevelsArePlayedToThePortalOnAThirdSeed) {
    options.now = DateTime::Parse("2027-03-01 13:42:00");
    PlayToThePortal(3, "throne", kLastLevels);
}

// Hours of play: with the long suites, all three seeds.
TEST_F(LongPlaythroughOfTheDeepSeasStory, IsPlayedToThePortal) {
    ExpectTheWholeStory(1);
}

TEST_F(LongPlaythroughOfTheDeepSeasStory, IsPlayedToThePortalOnASecondSeed) {
    ExpectTheWholeStory(2);
}

TEST_F(LongPlaythroughOfTheDeepSeasStory, IsPlayedToThePortalOnAThirdSeed) {
    ExpectTheWholeStory(3);
}

}  // namespace
}  // namespace zarv
