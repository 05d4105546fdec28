/*
 * Plays the tutorial by raising the events that real play would raise, then checks the guiding
 * line, the message on screen or the tutorial's state. Each test calls StartWith first, because it
 * brings up the game whose scenes and handlers the events reach. The tests depend on order: an
 * event counts only in the stage that waits for it, so the same event may move things on, be
 * ignored or come too late.
 */
#include "engine/render/line_renderer.h"
#include "game/app/bridges/hud_views.h"
#include "game/app/events/event_manager.h"
#include "game/progression/guidance/draw_line_to_target.h"
#include "game/progression/guidance/two_point_line_drawer.h"
#include "game/progression/tutorial/tutorial_manager.h"
#include "support/journey.h"

namespace zarv {
namespace {

using namespace EventManager;
using enum QuestNameLibrary;

/// The shipped game on a first start, told of the player's deeds by their events.
class TutorialStagesTest : public Journey {
protected:
    // The config file is written and named in the options before Start, so that the game comes up
    // with it. "{}" sets nothing, and the second after Start lets the scenes settle before the
    // first event.
    void StartWith(const std::string& remote) {
        dataFolder.Write("remote.json", remote);
        options.remoteConfig = dataFolder.Path() / "remote.json";
        Start();
        Wait(1);
    }

    // Only the name and the state are filled in; the other fields keep their defaults.
    static std::shared_ptr<QuestDetails> Details(QuestNameLibrary name, QuestState state) {
        auto quest = std::make_shared<QuestDetails>();
        quest->name = name;
        quest->state = state;
        return quest;
    }

    // Not a plain read: every call lets the game run for a second, so a line that is due can
    // appear or go. It counts the points of the TwoPointLineDrawer's line and does not look at
    // whether the renderer is enabled.
    bool IsLineDrawn() {
        Wait(1);
        return FindInScenes<TwoPointLineDrawer>()->Require<LineRenderer>().PositionCount() > 0;
    }
};

TEST_F(TutorialStagesTest, AStageThatEndsBeforeItsLineAppearsLeavesNone) {
    StartWith("{}");
    Tutorial::OnInBase.Invoke();
    // The stage is ended 0.2 s in; IsLineDrawn then gives a line still pending a further second to
    // show itself.
    Wait(0.2);
    Quest::OnQuestNeedCollected.Invoke(Details(Abyss, QuestState::Ongoing));
    Quest::OnQuestAdded.Invoke(Details(Abyss, QuestState::Null));
    EXPECT_FALSE(IsLineDrawn());
}

TEST_F(TutorialStagesTest, TheWayBackToAGiverHeedsOnlyItsOwnQuest) {
    StartWith("{}");
    // Same state as the next event, so the quest's name alone makes the difference.
    Quest::OnQuestNeedCollected.Invoke(Details(TheDeal, QuestState::NeedCollected));
    EXPECT_FALSE(IsLineDrawn());
    Quest::OnQuestNeedCollected.Invoke(Details(BoneFeast, QuestState::NeedCollected));
    EXPECT_TRUE(IsLineDrawn());

    int completions = 0;
    Tutorial::OnTutorialv2Completed.Add(nullptr, [&] { ++completions; });
    // A removal in the Ongoing state is not a completion: the line stays and nothing is counted.
    Quest::OnQuestRemoved.Invoke(Details(BoneFeast, QuestState::Ongoing));
    EXPECT_TRUE(IsLineDrawn());
    EXPECT_EQ(completions, 0);
    Quest::OnQuestRemoved.Invoke(Details(BoneFeast, QuestState::Completed));
    // The repeated removal must not complete the tutorial again, so the count stays at 1.
    Quest::OnQuestRemoved.Invoke(Details(BoneFeast, QuestState::Completed));
    EXPECT_FALSE(IsLineDrawn());
    EXPECT_EQ(completions, 1);
}

TEST_F(TutorialStagesTest, TheUpgradesMessageWaitsForTheRewardAndGoesWhenThePanelOpens) {
    StartWith("{}");
    Quest::OnQuestRemoved.Invoke(Details(Abyss, QuestState::Completed));
    Wait(1);
    EXPECT_FALSE(OnScreen("UPGRADES UNLOCKED!"));
    RewardPopUpBus::OnHide.Invoke();
    Wait(1);
    EXPECT_TRUE(OnScreen("UPGRADES UNLOCKED!"));
    HUD::OnUpgradeViewOpened.Invoke();
    Wait(1);
    EXPECT_FALSE(OnScreen("UPGRADES UNLOCKED!"));
}

TEST_F(TutorialStagesTest, StepsIgnoreWhatComesOutOfTurn) {
    StartWith("{}");
    const TutorialManager& tutorial = *FindInScenes<TutorialManager>();
    Tutorial::OnStartMove.Invoke();
    Tutorial::OnEatFish.Invoke();
    // One fish leaves the state at EatFish, so reaching the base and opening the upgrades both
    // come too early.
    Tutorial::OnInBase.Invoke();
    Tutorial::OnOpenUpgrade.Invoke();
    EXPECT_EQ(tutorial.State(), TutorialState::EatFish);
}

TEST_F(TutorialStagesTest, TheFirstVersionHasOnlyItsStraightLine) {
    StartWith(R"({"home_line_indicator": true, "tutorialv2": {"isActive": false}})");
    const LineRenderer& line = FindInScenes<DrawLineToTarget>()->Require<LineRenderer>();
    const Level& level = *LevelSystem::GetLevelDirectly(1)->level;
    Tutorial::OnStartMove.Invoke();
    for (int meal = 0; meal < 3; ++meal) Tutorial::OnEatFish.Invoke();
    // Two lines are checked here: IsLineDrawn looks at the TwoPointLineDrawer, while `line`
    // belongs to DrawLineToTarget.
    EXPECT_FALSE(IsLineDrawn());
    EXPECT_FALSE(line.Enabled());

    // The fourth meal is the one that turns the line on; after three it was still disabled.
    Tutorial::OnEatFish.Invoke();
    Wait(0.1);
    EXPECT_EQ(line.GetPosition(1), level.baseManager->GetBaseTransform().Position());
    Tutorial::OnInBase.Invoke();
    // Once the base has been reached, another meal must not bring the line back.
    Tutorial::OnEatFish.Invoke();
    EXPECT_FALSE(line.Enabled());

    Tutorial::OnPlayerGainedSomeExperience.Invoke();
    Wait(0.1);
    EXPECT_TRUE(line.Enabled());
    EXPECT_EQ(line.GetPosition(1), level.firstQuestManTransform->Position());
    Tutorial::OnFirstQuestAccepted.Invoke();
    EXPECT_FALSE(line.Enabled());
}

}  // namespace
}  // namespace zarv
