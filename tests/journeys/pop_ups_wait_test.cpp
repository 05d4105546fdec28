#include <filesystem>

#include "engine/injection/lifetime_scope.h"
#include "engine/scene/application.h"
#include "game/app/bridges/progress_flags.h"
#include "game/app/queue/player_holds.h"
#include "game/economy/experience/experience_manager.h"
#include "game/mainquest/elevator/submarine_elevator_system.h"
#include "game/persistence/repositories/r_data_experience.h"
#include "game/persistence/repositories/r_data_main_quest.h"
#include "support/quest_test.h"

namespace zarv {
namespace {

constexpr std::string_view kDealClose = "DealPanel/Body/Panel/Close";
/// A quarter of a second: a panel that steps aside slides out rather than vanishing.
constexpr int kSlideOutFrames = 15;

/// The game's own moments, watched frame by frame for a deal's or an offer's panel over them.
class PopUpsWait : public QuestTest {
protected:
    static bool PanelShows() { return OnScreen(kDealClose).has_value(); }
    static bool MomentHolds() { return PlayerHolds::IsInACinematic() || *TutorialFlag::isTutorial; }

    /// Plays on for that long, and counts the frames in which a panel stood over a ride, a cinematic or the tutorial.
    int FramesOverAMoment(double seconds) {
        int over = 0;
        static_cast<void>(game->RunUntil(
            [&] {
                over += MomentHolds() && PanelShows() ? 1 : 0;
                return false;
            },
            seconds));
        return over;
    }
};

TEST_F(PopUpsWait, TheSecondLevelsDealWaitsOutItsCinematic) {
    // The second level opens the first deal and plays the story's scene with the wizard, both at once.
    Start();
    CloseDealPanels();
    while (ExperienceManager::GetShowingLevel() == 1) ExperienceManager::Gain(20, true);
    int over = 0;
    for (int screens = 0; screens < 10; ++screens) {
        over += FramesOverAMoment(1);
        if (OnScreen("Continue")) Press("Continue");
    }
    over += FramesOverAMoment(30);
    ASSERT_EQ(ExperienceManager::GetShowingLevel(), 2);
    EXPECT_EQ(over, 0);
}

TEST_F(PopUpsWait, APanelThatIsUpWhenTheElevatorSetsOffStepsAsideForTheRideAndComesBackAfter) {
    namespace fs = std::filesystem;
    const fs::path project = fs::canonical(Application::ShippedContentFolder()).parent_path();
    fs::copy(project / "tests/journeys/sturdiness/saves/last", dataFolder.Path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    options.now = DateTime::Parse("2027-03-02 10:00:00");
    Start();
    Resolver& resolver = FindInScenes<LifetimeScope>()->GetResolver();
    resolver.Resolve<RDataMainQuest>().SetQuest("MainQuest_Rocket", true);
    resolver.Resolve<RDataMainQuest>().SetQuest("MainQuest_Kustov", true);
    auto level = std::make_shared<LevelData>(*resolver.Resolve<RDataExperience>().GetLevel());
    level->level = 7;
    resolver.Resolve<RDataExperience>().SetLevel(level);
    Restart();

    // The opening's deal comes up just as the creature glides into the dock.
    ASSERT_TRUE(game->RunUntil(PanelShows, 10));
    SubmarineElevatorSystem& elevator = *FindInScenes<SubmarineElevatorSystem>();
    WarpTo(elevator.UpDockPosition());
    ASSERT_TRUE(game->RunUntil([&] { return elevator.State() == SubmarineState::Running; }, 3)) << "no ride began";
    int over = 0;
    ASSERT_TRUE(game->RunUntil(
        [&] {
            over += PanelShows() ? 1 : 0;
            return elevator.State() != SubmarineState::Running;
        },
        10));
    EXPECT_LE(over, kSlideOutFrames) << "it slides out as the ride sets off, and stays away";
    EXPECT_EQ(FramesOverAMoment(1), 0);
    EXPECT_TRUE(game->RunUntil(PanelShows, 5)) << "the deal is the player's, and comes back once the ride is over";
}

}  // namespace
}  // namespace zarv
