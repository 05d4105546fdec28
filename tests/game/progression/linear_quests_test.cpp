/*
 * Checks linear quests from a single goal up to their panel: how a goal counts and completes, how
 * the chain and its final reward are read from text, and how the panel sizes and folds. Goals are
 * driven through StartQuest and UpdateQuest and observed through their update and complete events.
 * The text cases share one rule: anything that is not a list falls back to what was there before,
 * while an empty list is a valid answer.
 */
#include "engine/core/errors.h"
#include "engine/ui/rect_transform.h"
#include "game/app/widgets/collection_updater.h"
#include "game/progression/linearquests/lquest_remote.h"
#include "game/progression/linearquests/lquest_types.h"
#include "game/progression/linearquests/quest_panel_buttons.h"
#include "game/progression/linearquests/simple_quest.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

class LinearQuestTest : public EngineTest {};

/// A goal of two that the player had met before the chain reached it.
class MetBeforeItsTurn : public LinearQuests::QuestItem {
protected:
    // Reports 2 of 2 on starting, in place of counting up from the progress handed in.
    void OnQuestStarted(float) override { DelayedUpdate(2, 2); }
    void OnQuestCompleted() override {}
};

TEST_F(LinearQuestTest, AGoalMetBeforeItsTurnShowsAsMetWhileItIsReadAndThenCompletes) {
    // Makes the test's own component known by name, so that the JSON below can spawn it.
    Register<MetBeforeItsTurn>();
    Object& object = Spawn(R"({"components": {"MetBeforeItsTurn": {}}})");
    auto& quest = object.Require<MetBeforeItsTurn>();
    int completions = 0;
    quest.OnQuestComplete.Add(&object, [&] { ++completions; });

    quest.StartQuest(0);
    EXPECT_EQ(quest.Progress(), 2) << "not 0 of 2, which it is not";
    EXPECT_EQ(quest.Initial(), 2);
    // Completion is held back although the goal is met, which leaves the player time to read it.
    // It follows within 4.2 s.
    EXPECT_EQ(completions, 0);
    Seconds(4.2);
    EXPECT_EQ(completions, 1);
}

TEST_F(LinearQuestTest, AQuestClampsItsProgressAndCompletesOnceItsTargetIsReached) {
    Object& object = Spawn(R"({ "components": { "SimpleQuest": { "waitForSeconds": 3 } } })");
    auto& quest = object.Require<LinearQuests::Samples::SimpleQuest>();
    int updates = 0;
    int completions = 0;
    quest.OnQuestUpdate.Add(&object, [&] { ++updates; });
    quest.OnQuestComplete.Add(&object, [&] { ++completions; });

    // A negative starting progress is raised to 0, so the 3 s are counted in full: not complete at
    // 2.9 s, complete at 3.1 s.
    quest.StartQuest(-2);
    EXPECT_EQ(quest.Progress(), 0);
    EXPECT_EQ(quest.Initial(), 3);
    Seconds(2.9);
    EXPECT_EQ(completions, 0);
    Seconds(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(quest.Progress(), 3);

    // A finished quest still shows updates, clamped, but pays no second time.
    const int before = updates;
    // The target comes first and the progress second, so 7 of 3 is cut to 3. The update is still
    // announced, while the completion is not repeated by this call or by CompleteQuest.
    quest.UpdateQuest(3, 7);
    quest.CompleteQuest();
    EXPECT_EQ(quest.Progress(), 3);
    EXPECT_EQ(updates, before + 1);
    EXPECT_EQ(completions, 1);

    // A negative target is a broken chain: nothing moves.
    EXPECT_THROW(quest.UpdateQuest(-1, 0), ArgumentError);
    EXPECT_EQ(quest.Progress(), 3);
    EXPECT_EQ(updates, before + 1);

    // A new start clears the completion, and a target of 0 completes at the first update.
    quest.UpdateQuest(0, 0);
    EXPECT_EQ(completions, 1);
    quest.StartQuest(0);
    quest.UpdateQuest(0, 0);
    EXPECT_EQ(completions, 2);
}

TEST_F(LinearQuestTest, TheChainsTextReplacesTheListOnlyWhenItIsAListOfQuests) {
    LQuestRemoteConfig shipped;
    shipped.questSettings = {{.lQuestType = LQuestType::LQuest_DumpStomach, .targetCount = 2},
                             {.lQuestType = LQuestType::LQuest_GoToNemo}};
    // Run on the filled list before any text is read, so the config has its own quests to keep
    // when the text is unusable.
    shipped.SerializeJson();
    // The first three texts are empty, broken, and valid JSON that is an object instead of a list;
    // all three leave the shipped quests in place.
    const std::pair<std::string, std::vector<LQuestType>> cases[] = {
        {"", {LQuestType::LQuest_DumpStomach, LQuestType::LQuest_GoToNemo}},
        {"[{", {LQuestType::LQuest_DumpStomach, LQuestType::LQuest_GoToNemo}},
        {R"({"lQuestType": 2})", {LQuestType::LQuest_DumpStomach, LQuestType::LQuest_GoToNemo}},
        // Types travel as numbers or as names; members that are not fields are ignored.
        {R"([{"lQuestType": 2, "targetCount": 3, "colour": "red"}, {"lQuestType": "LQuest_QuestAdd"}])",
         {LQuestType::LQuest_CatchFish, LQuestType::LQuest_QuestAdd}},
        // No quests at all: the chain is done at once and its prize can be claimed.
        {"[]", {}},
    };
    for (const auto& [text, types] : cases) {
        // A fresh copy for each case, so a list read by one case cannot pass for the fallback of
        // the next.
        LQuestRemoteConfig config = shipped;
        config.DeserializeJson(text);
        std::vector<LQuestType> read;
        for (const LQuestSettings& settings : config.questSettings) read.push_back(settings.lQuestType);
        EXPECT_EQ(read, types) << text;
    }
}

TEST_F(LinearQuestTest, TheFinalRewardFallsBackToItsStoredText) {
    LQuestCompletedRewardSO reward;
    reward.currencyAmounts = {{CurrencyType::c_fishbone, 250}, {CurrencyType::c_pearl, 5}};
    reward.SerializeJson();
    // Emptied on purpose: the two amounts seen next can only have come from the stored text.
    reward.currencyAmounts.clear();
    reward.DeserializeJson("");
    EXPECT_EQ(reward.currencyAmounts.size(), 2);
    reward.DeserializeJson("not a list");
    EXPECT_EQ(reward.currencyAmounts.size(), 2);
    reward.DeserializeJson(R"([{"currencyType": "c_shell_blue", "currencyValue": 3}])");
    ASSERT_EQ(reward.currencyAmounts.size(), 1);
    EXPECT_EQ(reward.currencyAmounts[0].currencyType, CurrencyType::c_shell_blue);
    // An empty list is obeyed and not treated as missing, so the reward ends up with no currencies
    // at all.
    reward.DeserializeJson("[]");
    EXPECT_TRUE(reward.currencyAmounts.empty());
}

TEST_F(LinearQuestTest, TheQuestItemsPanelIsAsTallAsItsShownRows) {
    Object& opener = Spawn(R"({ "rect": [200, 200], "components": {
        "QuestPanelOpener": { "panelBg": "Panel", "currencyContentTransform": "Panel/Rows" } },
      "children": [{ "name": "Panel", "rect": [300, 100], "children": [{ "name": "Rows", "rect": [300, 0] }] }] })");
    Transform& rows = *opener.GetTransform().FindChild("Panel/Rows");
    const auto& panel = opener.GetTransform().FindChild("Panel")->GetObject().Require<RectTransform>();
    const auto& content = rows.GetObject().Require<RectTransform>();
    const auto addRows = [&](int count, bool active) {
        for (int i = 0; i < count; ++i) Spawn(R"({ "rect": [300, 80] })", &rows).SetActive(active);
    };
    addRows(3, true);
    addRows(2, false);
    auto& button = opener.Require<QuestPanelOpener>();
    button.AdjustPanelHeight();
    // Only the three active rows count. The sizes fit 88 per row, 80 plus 8 of spacing: 3 rows
    // give 264 for the content, and the panel adds 16 to make 280.
    EXPECT_EQ(panel.SizeDelta().y, 280);
    EXPECT_EQ(content.SizeDelta().y, 264);
    addRows(6, true);
    button.AdjustPanelHeight();
    // Nine active rows need 792, and with the margin the panel would be 808, but it stops at 600
    // while the content keeps its full height.
    EXPECT_EQ(panel.SizeDelta().y, 600);
    EXPECT_EQ(content.SizeDelta().y, 792);
}

// OpenPanel works as a toggle. The second call comes 0.1 s into the opening, and the closing must
// win: an opening animation left running would bring the scale back to 1 although the button
// reports shut.
TEST_F(LinearQuestTest, FoldingThePanelWhileItOpensLeavesItShut) {
    Object& opener = Spawn(R"({ "rect": [200, 200], "components": {
        "QuestPanelOpener": { "panelBg": "Panel", "openImage": "Open", "closedImage": "Closed" } },
      "children": [{ "name": "Panel", "rect": [300, 100], "scale": 0 }, { "name": "Open" }, { "name": "Closed" }] })");
    auto& button = opener.Require<QuestPanelOpener>();
    const Transform& panel = *opener.GetTransform().FindChild("Panel");
    Frames();
    button.OpenPanel();
    Seconds(0.1);
    EXPECT_TRUE(button.IsOpen());
    EXPECT_TRUE(opener.GetTransform().FindChild("Open")->GetObject().ActiveSelf());
    button.OpenPanel();
    Seconds(0.5);
    EXPECT_FALSE(button.IsOpen());
    EXPECT_EQ(panel.LocalScale().x, 0);
    EXPECT_TRUE(opener.GetTransform().FindChild("Closed")->GetObject().ActiveSelf());
    // A third call shows that the interrupted opening left nothing behind that keeps the panel
    // from opening fully.
    button.OpenPanel();
    Seconds(0.5);
    EXPECT_EQ(panel.LocalScale().x, 1);
}

}  // namespace
}  // namespace zarv
