#include <filesystem>
#include <iostream>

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

/// From the autoplayer's game at the end of the Coral Sea's story, with the elevator just made ready, it plays the
/// whole of the Deep Sea's story by touch: the seismograph, Chutulu's stones and Rizid's keys, two hunts and the crab
/// boss, to the top level and the awakened portal.
class PlaythroughOfTheDeepSeasStory : public Journey {
protected:
    void ExpectTheWholeStory(std::uint64_t seed) {
        namespace fs = std::filesystem;
        const fs::path project = fs::canonical(Application::ShippedContentFolder()).parent_path();
        fs::copy(project / "tests/journeys/sturdiness/saves/story", dataFolder.Path());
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
        EXPECT_NO_THROW(EXPECT_TRUE(player.Play(kMostHours, lookOn).reached) << player.LastDeed());
        std::cout << "seed " << seed << ": " << pacing.Table() << Hunts() << " hunts, the crab boss "
                  << (IsCrabBeaten() ? "beaten" : "not beaten") << ", the portal " << (hasSeenThePortal ? "" : "not ")
                  << "reached\n";
        for (int number = 8; number <= kTopLevel && pacing.levels.contains(number); ++number) {
            std::cout << fmt::format("level {} at {:.0f} min, {:.0f} min after the last\n", number,
                                     pacing.levels[number].reachedAt / kMinute,
                                     (pacing.levels[number].reachedAt - pacing.levels[number - 1].reachedAt) / kMinute);
        }

        ASSERT_TRUE(pacing.levels.contains(kTopLevel));
        EXPECT_GE(pacing.levels[kTopLevel].reachedAt, kFewestHours) << "the Deep Sea is over too soon";
        for (const char* line : {"MainQuest_Seismograph", "MainQuest_Chutulu", "MainQuest_Rizid"}) {
            EXPECT_TRUE(pacing.questsCompletedAt.contains(line)) << line;
        }
        int deaths = 0;
        for (const auto& [number, level] : pacing.levels) deaths += level.deaths;
        EXPECT_EQ(deaths, 0);
    }

    static int Hunts() { return BossHuntManager::GetData(BossHuntTypes::Brumaloth)->huntCount; }
    bool IsCrabBeaten() const {
        return std::ranges::any_of(Analytics("boss_killed"),
                                   [](const std::string& line) { return line.find("crabboss") != std::string::npos; });
    }
};

// Hours of play: with the long suites, all three seeds. CI plays the first levels of the Deep Sea and the bosses.
TEST_F(PlaythroughOfTheDeepSeasStory, DISABLED_IsPlayedToThePortal) {
    ExpectTheWholeStory(1);
}

TEST_F(PlaythroughOfTheDeepSeasStory, DISABLED_IsPlayedToThePortalOnASecondSeed) {
    ExpectTheWholeStory(2);
}

TEST_F(PlaythroughOfTheDeepSeasStory, DISABLED_IsPlayedToThePortalOnAThirdSeed) {
    ExpectTheWholeStory(3);
}

}  // namespace
}  // namespace zarv
