/*
 * Tests conditions that sit on objects in the world: a handler that gathers them and announces
 * when all are met, and gates that hide an object until a step of the tutorial is done. Progress
 * arrives as events for levels, puzzles and quests, which the tests invoke themselves. A gate acts
 * after a delay of about a second, so its tests look both before and after that.
 */
#include "game/app/bridges/progress_flags.h"
#include "game/app/bridges/puzzle_bus.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/quest_events.h"
#include "game/app/events/tutorial_events.h"
#include "game/app/shell_test.h"
#include "game/buildings/buildings_test.h"
#include "game/economy/market/black_market_manager.h"
#include "game/progression/conditions/condition_handler.h"
#include "game/progression/conditions/level_conditions.h"

namespace zarv {
namespace {

// Announces a quest's removal without having one in play. The state matters: a quest removed while
// ongoing does not count as done.
void RemoveQuest(QuestNameLibrary name, QuestState state = QuestState::Completed) {
    auto quest = std::make_shared<QuestDetails>();
    quest->name = name;
    quest->state = state;
    EventManager::Quest::OnQuestRemoved.Invoke(quest);
}

class Conditions : public BuildingsTest {
protected:
    /// Asks as a locked feature does, and counts the handler's event from then on.
    bool Ask(std::string_view name) {
        ConditionHandler& handler = The<ConditionHandler>(name);
        // Clearing first keeps one listener however often a test asks. With two of them, a single
        // announcement would count as 2.
        handler.OnConditionsMet.Clear();
        handler.OnConditionsMet.Add(nullptr, [this] { ++timesMet; });
        return handler.DidConditionPassed().Result();
    }

    int timesMet = 0;
};

TEST_F(Conditions, TheHandlerAnnouncesOnceThatTheLastOfThemIsMet) {
    // Four conditions start unmet: level, market, puzzle and quest. The level-minus-one condition
    // is met from the start, so its text must not appear, and the one on the inactive child is not
    // counted.
    StartWith(R"({"extends": "conditions/locked_site", "with": {"level": 3}, "components": {
        "PlayerLevelMinusOneCondition": {"requirmentLevel": 1, "unmetFeedback": "Never shown"},
        "BlackMarketLevelCondition": {"requirmentLevel": 2, "unmetFeedback": "market {0}"},
        "PuzzleCompleteCondition": {"puzzle": "ShellPuzzle"},
        "QuestCompleteCondition": {"targetQuest": "Taste"}},
        "children": [{"name": "Off", "active": false, "components": {"PlayerLevelCondition": {"requirmentLevel": 9}}}]})");
    const ConditionHandler& handler = The<ConditionHandler>("LockedSite");
    EXPECT_FALSE(Ask("LockedSite"));
    EXPECT_FALSE(Ask("LockedSite"));
    GoTo(kLagoon);
    // The market text shows its required level 2 as 3. The puzzle and the quest were given no text
    // here and do not appear in the message.
    EXPECT_TRUE(OnScreen("Reach level 3 AND market 3"));

    ReachLevel(2);
    // These come close without meeting anything: the right puzzle is completed but not claimed,
    // the claimed puzzle is another one, and so is the quest. All four therefore stay unmet.
    PuzzleBusSystem::OnPuzzleStateChanged.Invoke(Puzzles::ShellPuzzle, PuzzleState::Completed);
    PuzzleBusSystem::OnPuzzleStateChanged.Invoke(Puzzles::BottlePuzzle, PuzzleState::Claimed);
    RemoveQuest(QuestNameLibrary::Control);
    EXPECT_EQ(handler.GetUnmetConditions(), 4);

    PuzzleBusSystem::OnPuzzleStateChanged.Invoke(Puzzles::ShellPuzzle, PuzzleState::Claimed);
    RemoveQuest(QuestNameLibrary::Taste);
    // A change that nobody announces is noticed when the next condition turns met.
    BlackMarketManager::SetUpgradeDetails(BlackMarketUpgradeType::Aquaman, {BlackMarketUpgradeType::Aquaman, 2});
    // The level is still missing, so nothing has been announced, although the other three are now
    // met.
    EXPECT_EQ(timesMet, 0);
    ReachLevel(4);
    EXPECT_EQ(timesMet, 1);
    EXPECT_TRUE(Ask("LockedSite"));
    // A further level-up finds the conditions already met, and must not announce them a second
    // time.
    ReachLevel(5);
    EXPECT_EQ(timesMet, 1);
}

TEST_F(Conditions, AnOverriddenLevelAddsAConditionThatHearsLevelUps) {
    StartWith(R"({"name": "Pass", "components": {"ConditionHandler": {}}})");
    // A handler without conditions passes at once.
    EXPECT_TRUE(Ask("Pass"));
    ConditionHelper::OverrideRequirmentLevel(The<Transform>("Pass").GetObject(), 9);
    // The second call replaces the level set by the first. If it added another condition, the 9
    // would still be unmet at level 2 and nothing would be announced.
    ConditionHelper::OverrideRequirmentLevel(The<Transform>("Pass").GetObject(), 2);
    EXPECT_FALSE(Ask("Pass"));
    ReachLevel(2);
    EXPECT_EQ(timesMet, 1);
}

class CloseUntilTest : public ShellTest {
protected:
    // Spawns a gate whose component hides its child, and returns that child. The extra fields are
    // pasted in behind the first one, so they must begin with a comma. The frames let the
    // component start before the test looks.
    Object& Guarded(const std::string& kind, const std::string& fields = "") {
        Object& gate = Spawn(fmt::format(
            R"({{"name": "Gate", "components": {{"{}": {{"go": "Target"{}}}}}, "children": [{{"name": "Target"}}]}})",
            kind, fields));
        Frames();
        return gate.GetTransform().Child(0).GetObject();
    }
};

TEST_F(CloseUntilTest, EachKindHidesItsTargetUntilItsStepOfTheTutorial) {
    *TutorialFlag::isTutorial = true;
    const std::tuple<std::string, std::string, Action> kinds[] = {
        {"CloseUntilTutorialDone", "", [] { EventManager::Tutorial::OnTutorialv2Completed.Invoke(); }},
        {"CloseUntilTutorialInBaseDone", "", [] { EventManager::Tutorial::OnInBase.Invoke(); }},
        {"CloseUntilUpgradeHudClosed", "", [] { EventManager::HUD::OnUpgradeViewClosed.Invoke(); }},
        {"CloseUntilTargetQuestDone", R"(, "targetQuest": "Abyss")", [] { RemoveQuest(QuestNameLibrary::Abyss); }},
    };
    for (const auto& [kind, fields, step] : kinds) {
        SCOPED_TRACE(kind);
        const Object& target = Guarded(kind, fields);
        // Hiding is not immediate: the target is still visible here and gone after 1.1 seconds.
        EXPECT_TRUE(target.ActiveSelf());
        Seconds(1.1);
        // Neither removal may open the quest gate: one is the right quest but still ongoing, the
        // other is completed but the wrong quest.
        RemoveQuest(QuestNameLibrary::Abyss, QuestState::Ongoing);
        RemoveQuest(QuestNameLibrary::Taste);
        EXPECT_FALSE(target.ActiveSelf());

        // Spawned just before the step, so the step comes while its delay is still running. The
        // gate must then drop its plan to hide, or the target would vanish after the tutorial step
        // and have nothing left to bring it back.
        const Object& latecomer = Guarded(kind, fields);
        step();
        Seconds(1.1);
        EXPECT_TRUE(target.ActiveSelf());
        EXPECT_TRUE(latecomer.ActiveSelf());
    }
}

TEST_F(CloseUntilTest, OutsideThatTutorialOnlyItsOwnObjectsAreHidden) {
    // This gate is spawned before the test raises the tutorial flag, and the two below after it.
    const Object& afterTutorial = Guarded("CloseUntilTutorialDone");
    *TutorialFlag::isTutorial = true;
    // Switches this tutorial off in the remote settings while the flag stays on. An ordinary
    // target then remains visible, but one marked as a tutorial object is hidden all the same.
    remote->Merge(R"({"tutorialv2": {"isActive": false}})", "test");
    const Object& ordinary = Guarded("CloseUntilTutorialDone");
    const Object& prop = Guarded("CloseUntilTutorialDone", R"(, "isTutorialObject": true)");
    Seconds(1.1);
    EXPECT_TRUE(afterTutorial.ActiveSelf() && ordinary.ActiveSelf());
    EXPECT_FALSE(prop.ActiveSelf());
}

}  // namespace
}  // namespace zarv
