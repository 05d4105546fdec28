/*
 * Checks how camera hints start, end and hand the view back. The HintTest cases spawn single hint
 * actions from JSON, ask for them through the static OnHintQuestItem event and watch whether the
 * child camera object is active. The PlacedHintTest cases run the game itself and compare the live
 * virtual camera with the one noted before the hint. Elapsed time matters throughout, because a
 * hint ignores requests until it has fully finished.
 */
#include "engine/injection/lifetime_scope.h"
#include "game/app/events/hud_events.h"
#include "game/enemies/core/enemy.h"
#include "game/player/controller/player_controller.h"
#include "game/progression/guidance/hint_area.h"
#include "game/progression/guidance/hint_quest_item.h"
#include "game/progression/guidance/quest_hint_actions.h"
#include "support/engine_test.h"
#include "support/quest_test.h"

namespace zarv {
namespace {

using enum LQuestKind;

// The action is never called by reference when a test uses Ask: it has to pick the request up from
// the static event, as it would in play.
class HintTest : public EngineTest {
protected:
    /// Returns the camera of a new hint action.
    Object& Hint(std::string_view type, std::string_view moreFields = "") {
        // Doubled braces are fmt's escape for single ones. moreFields is pasted straight after the
        // vCam value, so text that is not empty has to begin with a comma.
        Object& hint = Spawn(fmt::format(
            R"({{ "components": {{ "{}": {{ "vCam": "HintCamera" {} }} }}, "children": [{{ "extends": "guidance/hint_camera" }}] }})",
            type, moreFields));
        // The action sits on the parent and the camera on its only child, so a test that needs the
        // action climbs back with FindInParents.
        return hint.GetTransform().Child(0).GetObject();
    }

    static void Ask(const HintQuestItem& item) { HintQuestItem::OnHintQuestItem.Invoke(item); }
};

// The clock tells a restart from a refusal. The first request at 0 s ends the hint between 2.9 s
// and 3.1 s; had the request at 1 s restarted it, the camera would still be active at 3.1 s. The
// request at 3.1 s is refused too, and only the one at 4.6 s is answered.
TEST_F(HintTest, ARunningHintIsNeverRestarted) {
    const Object& camera = Hint("BaseHintCameraAction");
    Ask({LQuestDumpStomach});
    EXPECT_EQ(camera.Require<VirtualCamera>().Priority(), 99);
    Seconds(1);
    Ask({LQuestDumpStomach});
    Seconds(1.9);
    EXPECT_TRUE(camera.ActiveSelf());
    Seconds(0.2);
    Ask({LQuestDumpStomach});
    EXPECT_FALSE(camera.ActiveSelf()) << "the way back belongs to the hint";
    Seconds(1.5);
    Ask({LQuestDumpStomach});
    EXPECT_TRUE(camera.ActiveSelf());
}

// Upgrade goals are matched by farm type and completion goals by quest name. That is why the Abyss
// row fails although its farm is A, and why the last row fails on its kind although the name is
// listed.
TEST_F(HintTest, AFarmAnswersOnlyItsOwnGoals) {
    const Object& camera = Hint("FarmHintCameraAction", R"(, "farmType": "A", "questNameList": ["WantMore"])");
    const std::pair<HintQuestItem, bool> cases[] = {
        {{.kind = LQuestUpgradeFarm, .farmType = FarmType::A}, true},
        {{.kind = LQuestUpgradeFarm, .farmType = FarmType::Level7FishBone}, false},
        {{.kind = LQuestComplete, .questName = QuestNameLibrary::WantMore}, true},
        {{.kind = LQuestComplete, .questName = QuestNameLibrary::Abyss, .farmType = FarmType::A}, false},
        {{.kind = LQuestAdd, .questName = QuestNameLibrary::WantMore}, false},
    };
    for (const auto& [item, answered] : cases) {
        Ask(item);
        EXPECT_EQ(camera.ActiveSelf(), answered) << EnumName(item.kind);
        // Outlasts an answered hint. Without the pause the next request would meet a hint still
        // running, and its camera would be mistaken for an answer.
        Seconds(5);
    }
}

TEST_F(HintTest, ACancelledHintGivesTheCameraBackAndCanRunAgain) {
    const Object& camera = Hint("BaseHintCameraAction");
    CancellationSource cancellation;
    // Started directly, since a request through the event carries no cancellation token. Forget
    // lets the test go on while the hint runs.
    camera.FindInParents<HintAction>()->Activate(cancellation.Token()).Forget();
    cancellation.Cancel();
    Frames(3);
    EXPECT_FALSE(camera.ActiveSelf());
    // A cancelled run must also clear the running state, or this request would be refused like one
    // made during a hint.
    Ask({LQuestDumpStomach});
    EXPECT_TRUE(camera.ActiveSelf());
}

// Timed is over and Held has begun somewhere between 2.9 s and 4.4 s, which is the 2 s waitTime
// plus the camera's moves. The view is not yet open at that point, so the camera comes first and
// the view after it.
TEST_F(HintTest, AnAreaRunsItsHintsInTurnAndTheLastHoldsItsCameraUntilTheViewCloses) {
    Object& area = Spawn(R"({ "components": { "HintArea": { "hintActions": ["Timed", "Held"] } }, "children": [
        { "name": "Timed", "components": { "HintCameraTimerAction": { "vCam": "HintCamera", "waitTime": 2 } },
          "children": [{ "extends": "guidance/hint_camera" }] },
        { "name": "Held", "components": { "HintCameraAction": { "vCam": "HintCamera" } },
          "children": [{ "extends": "guidance/hint_camera" }] } ] })");
    const Object& held = area.GetTransform().FindChild("Held/HintCamera")->GetObject();
    int viewsOpened = 0;
    EventManager::HUD::OnQuestHintViewOpened.Add(&area, [&] { ++viewsOpened; });

    area.Require<HintArea>().Activate().Forget();
    Seconds(2.9);
    EXPECT_FALSE(held.ActiveSelf());
    Seconds(1.5);
    EXPECT_TRUE(held.ActiveSelf());
    EXPECT_EQ(viewsOpened, 0);
    // Held has no waitTime: at 9.4 s its camera is still active, and only the closed event lets it
    // go.
    Seconds(5);
    EXPECT_EQ(viewsOpened, 1);
    EXPECT_TRUE(held.ActiveSelf());
    EventManager::HUD::OnQuestHintViewClosed.Invoke();
    EXPECT_FALSE(held.ActiveSelf());
}

using PlacedHintTest = QuestTest;

TEST_F(PlacedHintTest, AFarmQuestShowsTheFarmUntilThePlayerGoesOn) {
    StartWithOffer(OceanConquest);
    // Kept as a pointer, so the end of the test can tell that the very same camera is live again.
    const VirtualCamera* usual = VirtualCamera::Live();
    OpenPanel(OceanConquest);
    Press("Close");
    ASSERT_TRUE(game->RunUntil([] { return CanPress("Continue"); }, 5));
    EXPECT_EQ(VirtualCamera::Live()->Follow()->GetObject().Name(), "FarmHint");
    Press("Continue");
    Wait(1);
    EXPECT_EQ(VirtualCamera::Live(), usual);
}

// The request for level 99 finds no area and must leave the view alone, whereas level 6 leads to
// an area beyond 50 units from the player with an enemy within 8 units of the camera's target.
TEST_F(PlacedHintTest, ACatchHintLoadsAFarAreaAndShowsItsPreyOrDoesNothing) {
    Start();
    Wait(1);
    const VirtualCamera* usual = VirtualCamera::Live();
    // The level's own, where it has one: a second would answer the same call.
    const CatchFishHintCameraAction* shipped = FindInScenes<CatchFishHintCameraAction>(Search::IncludeInactive);
    Object* hint = shipped ? &shipped->GetObject() : &Instantiate(Template("guidance/catch_hint").Prototype());
    // Inactive objects are searched as well, because a hint's camera is switched off while no hint
    // runs.
    const VirtualCamera& camera = *hint->FindInChildren<VirtualCamera>(Search::IncludeInactive);
    if (!shipped) FindInScenes<LifetimeScope>()->GetResolver().Inject(*hint);

    HintQuestItem::OnHintQuestItem.Invoke({.kind = LQuestCatchFish, .requiredLevel = 99});
    Wait(0.5);
    EXPECT_EQ(VirtualCamera::Live(), usual);

    // Only some kinds of a level have a quest area, so the player may have to ask more than once.
    for (int tries = 0; tries < 100 && VirtualCamera::Live() == usual; ++tries) {
        HintQuestItem::OnHintQuestItem.Invoke({.kind = LQuestCatchFish, .requiredLevel = 6});
        Wait(0.5);
    }
    ASSERT_EQ(VirtualCamera::Live(), &camera);
    Wait(1);
    EXPECT_GT(FlatDistance(camera.Follow()->Position(), PlayerController::GetPlayerPosition()), 50);
    EXPECT_TRUE(std::ranges::any_of(FindAllInScenes<IEnemy>(), [&](IEnemy* prey) {
        return FlatDistance(prey->GetTransform().Position(), camera.Follow()->Position()) < 8;
    }));
    // No button is pressed here: unlike the farm hint, this one returns the view by itself.
    Wait(5);
    EXPECT_EQ(VirtualCamera::Live(), usual);
}

}  // namespace
}  // namespace zarv
