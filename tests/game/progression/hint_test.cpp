#include "game/app/events/hud_events.h"
#include "game/progression/guidance/hint_area.h"
#include "game/progression/guidance/hint_quest_item.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using enum LQuestKind;

class HintTest : public EngineTest {
protected:
    /// Returns the camera of a new hint action.
    Object& Hint(std::string_view type, std::string_view moreFields = "") {
        Object& hint = Spawn(fmt::format(
            R"({{ "components": {{ "{}": {{ "vCam": "HintCamera" {} }} }}, "children": [{{ "extends": "guidance/hint_camera" }}] }})",
            type, moreFields));
        return hint.GetTransform().Child(0).GetObject();
    }

    static void Ask(const HintQuestItem& item) { HintQuestItem::OnHintQuestItem.Invoke(item); }
};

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
        Seconds(5);
    }
}

TEST_F(HintTest, ACancelledHintGivesTheCameraBackAndCanRunAgain) {
    const Object& camera = Hint("BaseHintCameraAction");
    CancellationSource cancellation;
    camera.FindInParents<HintAction>()->Activate(cancellation.Token()).Forget();
    cancellation.Cancel();
    Frames(3);
    EXPECT_FALSE(camera.ActiveSelf());
    Ask({LQuestDumpStomach});
    EXPECT_TRUE(camera.ActiveSelf());
}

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
    Seconds(5);
    EXPECT_EQ(viewsOpened, 1);
    EXPECT_TRUE(held.ActiveSelf());
    EventManager::HUD::OnQuestHintViewClosed.Invoke();
    EXPECT_FALSE(held.ActiveSelf());
}

}  // namespace
}  // namespace zarv
