/*
 * Plays the tutorial as a newcomer would, steering by touch along the guiding line and pressing
 * what the screen offers. Swim is the engine of it: Hunt gives it the nearest fish as a goal, and
 * the first test gives it the end of the line. That test goes from the pen through the gate, the
 * base and the upgrades to the first quest, so its steps depend on one another. The others restart
 * the game midway, or start it under different remote settings to check that the quest giver can
 * be reached.
 */
#include <set>

#include "engine/navigation/navigation.h"
#include "engine/render/line_renderer.h"
#include "game/app/bridges/progress_flags.h"
#include "game/app/events/quest_events.h"
#include "game/enemies/core/enemy.h"
#include "game/mainquest/quests/quest_area.h"
#include "game/mainquest/quests/quest_man_basic.h"
#include "game/player/controller/player_controller.h"
#include "game/player/stomach/capacity_manager.h"
#include "game/progression/guidance/two_point_line_drawer.h"
#include "game/progression/tutorial/tutorial_manager.h"
#include "support/journey.h"

namespace zarv {
namespace {

using testing::SizeIs;

/// A new player, who does what the screen says and nothing else.
class TutorialJourney : public Journey {
protected:
    static TutorialState Step() { return FindInScenes<TutorialManager>()->State(); }
    static Level& CoralSea() { return *LevelSystem::GetLevelDirectly(1)->level; }
    static Vec3 Player() { return PlayerController::GetPlayerPosition(); }

    /// The creature's own place while there is no line.
    static Vec3 LineEnd() {
        const LineRenderer& line = FindInScenes<TwoPointLineDrawer>()->Require<LineRenderer>();
        return line.PositionCount() > 0 ? line.GetPosition(line.PositionCount() - 1) : Player();
    }

    static bool CanPress(std::string_view name) {
        const std::optional<ScreenItem> item = OnScreen(name);
        return item && item->pressable;
    }

    // The path has to be complete and its last corner within 2 of the place, since a route may end
    // beside the point asked for. The status is tested first, so the corners are read only for a
    // complete path.
    static bool CanSwimTo(Vec3 place) {
        const NavigationPath path = Navigation::CalculatePath(Player(), place);
        return path.status == PathStatus::Complete && FlatDistance(path.corners.back(), place) < 2;
    }

    // The line gets up to six seconds to turn to the new place, so this can be asked right after
    // the step that moves it.
    bool LineLeadsTo(const SceneEntity& place) {
        return game->RunUntil([&] { return FlatDistance(LineEnd(), place.GetTransform().Position()) < 2; }, 6);
    }

    /// Steers with the joystick toward wherever `goal` says, until `arrived` or for a minute.
    bool Swim(const std::function<Vec3()>& goal, const std::function<bool()>& arrived) {
        constexpr Vec2 kThumb(270, 640);
        const double limit = game->SecondsPlayed() + 60;
        game->Touch(TouchPhase::Down, kThumb);
        while (!arrived() && game->SecondsPlayed() < limit) {
            // The route is worked out anew every tenth of a second because the goal may move, as a
            // fish does. The first corner is the player's own place and the second is the next
            // turn.
            const std::vector<Vec3> corners = Navigation::CalculatePath(Player(), goal()).corners;
            // Without a route the direction is zero and the thumb rests at its starting point, so
            // the creature is not steered.
            const Vec3 way = corners.size() > 1 ? Normalized(Flat(corners[1] - Player())) : Vec3(0);
            // World z grows away from the viewer while screen y grows downward, hence the minus. A
            // way of (0, 0, 1) puts the thumb at (270, 490).
            game->Touch(TouchPhase::Move, kThumb + Vec2(way.x, -way.z) * 150.f);
            Wait(0.1);
        }
        game->Touch(TouchPhase::Up, kThumb);
        // Asked once more after the thumb lifts, so running out of time gives false unless the
        // goal is met after all.
        return arrived();
    }

    /// Chases whichever of the pen's fish is nearest.
    bool Hunt(const std::function<bool()>& done) {
        const auto nearestPrey = [ground = CoralSea().tutorialSpawner->Position()] {
            std::optional<Vec3> nearest;
            for (IEnemy* enemy : FindAllInScenes<IEnemy>()) {
                const Vec3 place = enemy->GetTransform().Position();
                // Fish more than 10 from the pen's spawner belong to other waters and would draw
                // the chase away.
                if (FlatDistance(place, ground) > 10) continue;
                if (!nearest || FlatDistance(place, Player()) < FlatDistance(*nearest, Player())) nearest = place;
            }
            // With no fish about, the chase heads for the spawner and waits for new ones there.
            return nearest.value_or(ground);
        };
        return Swim(nearestPrey, done);
    }

    bool EatOne() {
        return Hunt([] { return CapacityManager::CurrentCapacity() > 0; });
    }

    bool EatUntilTheGateOpens() {
        return Hunt([] { return Step() == TutorialState::GoBase; });
    }
};

TEST_F(TutorialJourney, FollowingThePromptsAndTheLineLeadsFromThePenToTheFirstQuest) {
    Start();
    const Transform& base = CoralSea().baseManager->GetBaseTransform();
    Wait(20);
    EXPECT_TRUE(OnScreen("Drag to swim"));
    EXPECT_FALSE(CanPress("OpenUpgrades"));
    EXPECT_EQ(CapacityManager::CurrentCapacity(), 0) << "no fish may come within reach of the start";
    // The gate is still shut, so no route leads out of the pen to the base.
    EXPECT_FALSE(CanSwimTo(base.Position()));

    const double firstTouch = game->SecondsPlayed();
    ASSERT_TRUE(EatOne());
    EXPECT_LT(game->SecondsPlayed() - firstTouch, 10);
    EXPECT_EQ(Step(), TutorialState::EatFish);
    EXPECT_TRUE(OnScreen("Swim up to the fish"));
    ASSERT_TRUE(EatUntilTheGateOpens());
    EXPECT_GE(CapacityManager::CurrentCapacity(), 4);
    EXPECT_FALSE(*TutorialFlag::isTutorial);
    // The two cards share one place: the gate's comes in only once the fish's has gone.
    bool together = false;
    EXPECT_TRUE(game->RunUntil(
        [&together] {
            together = together || (OnScreen("Swim up to the fish") && OnScreen("The gate is open!"));
            return OnScreen("The gate is open!").has_value();
        },
        3));
    EXPECT_FALSE(together);

    ASSERT_TRUE(LineLeadsTo(base));
    EXPECT_TRUE(OnScreen("Swim home to sell your catch"));
    // The goal is the line's own end, read afresh as the line moves, so arriving proves that the
    // line leads there.
    ASSERT_TRUE(Swim(LineEnd, [] { return Step() == TutorialState::OpenStore; }));
    Wait(3);
    EXPECT_TRUE(OnScreen("Hand/Glove"));

    Press("OpenUpgrades");
    EXPECT_EQ(Step(), TutorialState::Finish);
    const int stomach = CapacityManager::MaxCapacity();
    Press("CargoCapacity/Buy");
    EXPECT_GT(CapacityManager::MaxCapacity(), stomach) << "the first sale pays for a card";
    EXPECT_FALSE(OnScreen("MoveSpeed/Buy"));
    EXPECT_TRUE(OnScreen("LockedCards/Label"));
    Press("Close");
    Press("Got it");
    Wait(1);
    EXPECT_FALSE(OnScreen("Hand/Glove"));
    EXPECT_FALSE(OnScreen("Time to grow!"));

    const QuestManBasic& giver = CoralSea().firstQuestManTransform->Require<QuestManBasic>();
    ASSERT_TRUE(LineLeadsTo(giver));
    ASSERT_TRUE(Swim(LineEnd, [] { return CanPress("Offer/Button"); }));
    Press("Offer/Button");
    Press("Close");
    Press("Continue");
    EXPECT_TRUE(LineLeadsTo(*giver.GetQuestArea()));

    // The quest is finished by hand instead of played. The state is set before the event, so
    // listeners find it completed.
    giver.Details()->state = QuestState::Completed;
    EventManager::Quest::OnQuestRemoved.Invoke(giver.Details());
    Press("OpenUpgrades");
    EXPECT_TRUE(OnScreen("MoveSpeed/Buy")) << "the first quest unlocks the other cards";
    EXPECT_FALSE(OnScreen("LockedCards/Label"));

    Restart();
    // Counted after a restart, which must neither begin the finished tutorial again nor log its
    // end twice.
    EXPECT_THAT(Analytics("tutorial_started"), SizeIs(1));
    EXPECT_THAT(Analytics("tutorial_completed"), SizeIs(1));
}

TEST_F(TutorialJourney, AQuitInThePenStartsItAgainAndAQuitAtTheOpenGateEndsIt) {
    Start();
    Wait(1);
    ASSERT_TRUE(EatOne());
    Restart();
    Wait(1);
    EXPECT_TRUE(OnScreen("Drag to swim"));
    EXPECT_EQ(CapacityManager::CurrentCapacity(), 0);

    ASSERT_TRUE(EatUntilTheGateOpens());
    Restart();
    Wait(2);
    EXPECT_FALSE(*TutorialFlag::isTutorial);
    EXPECT_FALSE(OnScreen("Drag to swim"));
    EXPECT_TRUE(CanPress("OpenUpgrades"));
    EXPECT_FALSE(OnScreen("Hand/Glove"));
    EXPECT_TRUE(CanSwimTo(CoralSea().baseManager->GetBaseTransform().Position()));
    // The quit in the pen costs a second start, while the quit at the open gate adds none and the
    // end is logged once.
    EXPECT_THAT(Analytics("tutorial_started"), SizeIs(2));
    EXPECT_THAT(Analytics("tutorial_completed"), SizeIs(1));
}

TEST_F(TutorialJourney, EveryPlaceOfTheFirstGiverCanBeSwumTo) {
    dataFolder.Write("storage.json", R"({"Tutorial": {"IsFinished": true}})");
    options.remoteConfig = dataFolder.Path() / "remote.json";
    std::set<float> places;
    for (const char* remote :
         {"{}", R"({"home_line_indicator": true})", R"({"abyss_alternative_position_enabled": false})"}) {
        // The old game goes before the file changes, so the next start reads the new settings.
        game.reset();
        dataFolder.Write("remote.json", remote);
        Start();
        Wait(1);
        const Vec3 place = CoralSea().firstQuestManTransform->Position();
        EXPECT_TRUE(CanSwimTo(place)) << remote;
        places.insert(place.x);
    }
    // Three different places show that each setting really moved the giver. Otherwise the loop
    // could have tested one place three times.
    EXPECT_THAT(places, SizeIs(3));
}

}  // namespace
}  // namespace zarv
