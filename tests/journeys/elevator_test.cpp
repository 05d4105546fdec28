/*
 * Rides the submarine between the coral sea, number 1, and the deep sea, number 2, and tests when
 * it may be used. Two strands of the story decide that: the rocket brings the submarine and the
 * gate opens its dock. Most tests write both strands into the save and restart, while the last one
 * raises the story's events in the running game. The rides are checked by the sea, the submarine's
 * state and the place where the creature comes out, also after a restart or a sudden stop.
 */
#include "engine/injection/lifetime_scope.h"
#include "engine/navigation/navigation.h"
#include "game/app/events/base_events.h"
#include "game/app/levels/level_system.h"
#include "game/mainquest/elevator/submarine_elevator_system.h"
#include "game/persistence/repositories/r_data_experience.h"

#include "support/quest_test.h"

namespace zarv {
namespace {

/// The elevator between the seas, on a game whose strands of the story are saved as done or not.
class Elevator : public QuestTest {
protected:
    static SubmarineElevatorSystem& System() { return *FindInScenes<SubmarineElevatorSystem>(); }
    static Transform& Submarine() { return *System().GetTransform().FindChild("Submarine"); }
    // Takes a path with slashes, such as "UpDock/Trigger", below the elevator's object. The piece
    // must exist, as the result is used unchecked.
    static Transform& Part(std::string_view path) { return *System().GetTransform().FindChild(path); }
    static int Sea() { return LevelSystem::CurrentLevelNoStatic(); }
    static Vec3 Agent() { return PlayerController::GetAgentPosition(); }

    /// At level 7, with the rocket and the statue gate saved as the test says.
    void StartWith(bool rocket, bool gate) {
        Start();
        Resolver& resolver = FindInScenes<LifetimeScope>()->GetResolver();
        auto& quests = resolver.Resolve<RDataMainQuest>();
        // Both strands are written without raising their events, so the elevator has to work out
        // its state when the restart loads them.
        quests.SetQuest("MainQuest_Rocket", rocket);
        quests.SetQuest("MainQuest_Kustov", gate);
        // Works on a copy and hands it back through SetLevel, so the level held by the store is
        // not changed behind its back. The stored number is one below the level meant: 6 for level
        // 7.
        auto level = std::make_shared<LevelData>(*resolver.Resolve<RDataExperience>().GetLevel());
        level->level = 6;
        resolver.Resolve<RDataExperience>().SetLevel(level);
        Restart();
        Wait(1);
    }

    /// Swims into the dock's trigger, and waits for the ride to end.
    void Ride(Vec3 dock) {
        WarpTo(dock);
        // The start of the ride has to be seen first. Without this wait the next one would pass at
        // once, because a submarine that never left is not running either.
        ASSERT_TRUE(game->RunUntil([] { return System().State() == SubmarineState::Running; }, 2)) << "no ride began";
        ASSERT_TRUE(game->RunUntil([] { return System().State() != SubmarineState::Running; }, 4));
        Wait(1.5);
    }

    static bool CanReach(Vec3 place) {
        // A path that leads just part of the way does not count.
        return Navigation::CalculatePath(Agent(), place).status == PathStatus::Complete;
    }
};

TEST_F(Elevator, RefusesUntilBothStrandsOfTheStoryAreDone) {
    StartWith(false, true);
    EXPECT_FALSE(Submarine().GetObject().ActiveSelf());
    EXPECT_TRUE(Part("NeedSubmarine").GetObject().ActiveSelf());
    EXPECT_FALSE(Part("UpDock/Trigger").GetObject().ActiveSelf());

    // Now the rocket is done and the gate is not: the submarine is there, but it stands at its
    // waiting place and the dock is barred.
    StartWith(true, false);
    EXPECT_TRUE(Submarine().GetObject().ActiveSelf());
    EXPECT_LT(glm::distance(Submarine().Position(), Part("Waiting").Position()), 0.1f);
    EXPECT_TRUE(Part("NeedGate").GetObject().ActiveSelf());
    EXPECT_TRUE(Part("UpDock/Obstacle").GetObject().ActiveSelf());
    // Aims straight at the dock. The wait gives a ride time to begin, so an unchanged sea means
    // that none did.
    WarpTo(Part("UpDock").Position());
    Wait(3);
    EXPECT_EQ(Sea(), 1) << "the dock's obstacle keeps the creature out of the trigger";
}

TEST_F(Elevator, CarriesTheCreatureDownAndUpAndWorksAfterARestartAtEitherDock) {
    StartWith(true, true);
    const Vec3 up = System().UpDockPosition();
    EXPECT_EQ(System().State(), SubmarineState::Up);
    EXPECT_LT(glm::distance(Submarine().Position(), up), 0.1f);

    Ride(up);
    const Vec3 down = System().DownDockPosition();
    EXPECT_EQ(Sea(), 2);
    EXPECT_EQ(System().State(), SubmarineState::Down);
    // The rider comes out 10 units from the dock towards negative x, and on the way back 10 units
    // towards positive x. That keeps it clear of the dock it has just arrived at.
    EXPECT_LT(FlatDistance(Agent(), down + Vec3(-10, 0, 0)), 0.5f);
    EXPECT_TRUE(OnScreen("DEEP SEA"));
    EXPECT_TRUE(CanReach(Agent() + Vec3(-6, 0, 4))) << "the rider swims on from where it came out";

    Restart();
    Wait(1);
    EXPECT_EQ(Sea(), 2);
    EXPECT_EQ(System().State(), SubmarineState::Down);
    EXPECT_LT(glm::distance(Submarine().Position(), down), 0.1f);

    Ride(down);
    EXPECT_EQ(Sea(), 1);
    EXPECT_EQ(System().State(), SubmarineState::Up);
    EXPECT_LT(FlatDistance(Agent(), up + Vec3(10, 0, 0)), 0.5f);
    EXPECT_TRUE(OnScreen("CORAL SEA"));

    Restart();
    Wait(1);
    EXPECT_EQ(Sea(), 1);
    EXPECT_LT(glm::distance(Submarine().Position(), up), 0.1f);
    // One more ride after a restart at the upper dock, to show that the loaded elevator still
    // runs.
    Ride(up);
    EXPECT_EQ(Sea(), 2);
}

// The storage is written on a timer of its own, between the full saves: a game that stops then, with no quit, comes
// back in the sea that the ride ended in and at the place it ended at, whichever way it went.
TEST_F(Elevator, AGameStoppedSoonAfterARideComesBackWhereTheRideEnded) {
    constexpr double kPastTheStoragesTimer = 35;
    StartWith(true, true);
    // The deep sea comes first because the game starts in the coral sea. The second round then
    // starts from where the first one ended.
    for (const int sea : {2, 1}) {
        SCOPED_TRACE(fmt::format("arriving in sea {}", sea));
        Ride(sea == 2 ? System().UpDockPosition() : System().DownDockPosition());
        ASSERT_EQ(Sea(), sea);
        // Noted before the long wait and compared after the game has been started again. The
        // creature is not moved in between.
        const Vec3 arrival = Agent();
        Wait(kPastTheStoragesTimer);
        // Drops the game without a restart's help, so the next start has just what was already
        // written.
        game.reset();
        Start();
        Wait(1);
        EXPECT_EQ(Sea(), sea);
        EXPECT_LT(FlatDistance(Agent(), arrival), 1) << "the creature is put back where it came out";
        // The two docks let the rider out on opposite sides, so the way on is tried towards
        // negative x in sea 2 and positive x in sea 1.
        EXPECT_TRUE(CanReach(Agent() + Vec3(sea == 2 ? -6 : 6, 0, 4))) << "and swims on from there";
    }
}

TEST_F(Elevator, ArrivesAfterTheRocketWaitsBeforeTheClosedGateAndDocksWhenItOpens) {
    StartWith(false, false);
    Resolver& resolver = FindInScenes<LifetimeScope>()->GetResolver();
    // The quest is saved before its event is raised, so a listener that looks it up finds it done.
    // The gate below follows the same order.
    resolver.Resolve<RDataMainQuest>().SetQuest("MainQuest_Rocket", true);
    EventManager::Base::OnRocketCompleted.Invoke();
    // Checked with no wait in between: the event itself must start the arrival.
    EXPECT_EQ(System().State(), SubmarineState::QuestPlay);
    Wait(9);
    EXPECT_LT(glm::distance(Submarine().Position(), Part("Waiting").Position()), 0.1f);
    EXPECT_TRUE(Part("NeedGate").GetObject().ActiveSelf());
    EXPECT_TRUE(Part("UpDock/Obstacle").GetObject().ActiveSelf()) << "the way to the dock stays barred";

    resolver.Resolve<RDataMainQuest>().SetQuest("MainQuest_Kustov", true);
    EventManager::Base::OnDivoziGateOpened.Invoke();
    Wait(3);
    EXPECT_LT(glm::distance(Submarine().Position(), System().UpDockPosition()), 0.1f);
    EXPECT_FALSE(Part("UpDock/Obstacle").GetObject().ActiveSelf());
    EXPECT_FALSE(Part("NeedGate").GetObject().ActiveSelf());
    // Reported once the dock is open, before the first ride has been taken.
    EXPECT_THAT(Analytics("deepsea_reached"), testing::SizeIs(1));
    Ride(System().UpDockPosition());
    EXPECT_EQ(Sea(), 2);
}

}  // namespace
}  // namespace zarv
