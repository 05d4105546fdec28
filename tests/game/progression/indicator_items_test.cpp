/*
 * Checks when indicator items on puzzles, panels, the seismograph and bases have an arrow, in
 * which colour and towards what. Fake sites supply the state, the tests change their fields and
 * raise the matching event, and the game's own managers draw the arrow. ArrowColor then reads the
 * result from the scene, so the item, its manager and the graphic are exercised together. Start
 * has to come before any item is placed, because placing needs the scene's injection scope.
 */
#include "engine/core/json.h"
#include "engine/injection/lifetime_scope.h"
#include "game/app/bridges/puzzle_bus.h"
#include "game/app/events/base_events.h"
#include "game/app/events/main_quest_events.h"
#include "game/mainquest/site_roles.h"
#include "game/progression/indicators/base_indicator_items.h"
#include "game/progression/indicators/puzzle_indicator_item.h"
#include "game/progression/indicators/quest_indicator_items.h"
#include "support/player_test.h"

namespace zarv {
namespace {

// The two colours repeat the hex values written in the JSON configs below, so a match tells which
// config field, or which of two items, coloured the arrow.
constexpr Color kOpen = Color::Hex(0xFFA726);
constexpr Color kReady = Color::Hex(0x5BE83A);

// Plain fields answer the interface's questions. Changing one has no effect by itself on the
// colour: a test raises OnProgressChanged after it, as a panel would.
class FakePanel : public Component, public IControlPanelSite {
public:
    int MapLevel() const override { return 1; }
    int RequiredLevel() const override { return 0; }
    bool DidCompleted() const override { return completed; }
    bool IsPanelActive() const override { return true; }
    int CurrentQuestIndex() const override { return 0; }
    std::shared_ptr<QuestDetails> CurrentQuest() const override { return quest; }
    // Null until a test sets prey, which is the case where the arrow has to stay on the panel.
    Transform* CurrentObjectTransform() const override { return prey.Get(); }
    Transform& SiteTransform() const override { return GetTransform(); }

    bool completed = false;
    std::shared_ptr<QuestDetails> quest = std::make_shared<QuestDetails>();
    Ref<Transform> prey;
};

// The item reads these three fields when CheckMainQuestForCompletion is raised, so they have to be
// set first.
class FakeSeismograph : public Component, public ISeismographSite {
public:
    QuestNameLibrary MainQuestName() const override { return QuestNameLibrary::MainQuest_Seismograph; }
    bool IsGoalReached() const override { return done; }
    Transform& SiteTransform() const override { return GetTransform(); }
    int AreaLevel() const override { return 1; }
    int CurrentQuestIndex() const override { return questIndex; }
    QuestState PreQuestState() const override { return preQuest; }

    QuestState preQuest{};
    int questIndex = 0;
    bool done = false;
};

/// Items on objects of the test's own, shown by the shipped managers.
class IndicatorItemsTest : public PlayerTest {
protected:
    // The fields are filled in the callback given to Add, and injection follows once the item is
    // on its object. The whole object is injected, along with any fake site that was added to it
    // before.
    template <class Item>
    Item& Place(Object& object, const std::string& fields) {
        Item& item = object.Add<Item>([&](Item& added) { FillFromJson(fields, added); });
        FindInScenes<LifetimeScope>()->GetResolver().Inject(object);
        return item;
    }

    /// Nothing while no item has an arrow.
    std::optional<Color> ArrowColor() {
        // Gives the managers time to react, so callers can raise an event and read the colour at
        // once.
        Wait(0.1);
        const std::vector<IndicatorGraphic*> arrows = FindAllInScenes<IndicatorGraphic>();
        // More than one arrow would make the colour ambiguous, so every call also checks that no
        // second item answered the same event.
        EXPECT_LE(arrows.size(), 1u);
        if (arrows.empty()) return {};
        return arrows[0]->GetTransform().FindDescendant("Pointer")->Require<SpriteRenderer>().GetColor();
    }
};

TEST_F(IndicatorItemsTest, APuzzleIsMarkedWhileAPieceIsCarriedAndWhileItsPrizeWaits) {
    Start();
    // The shipped jigsaws' own arrows would answer the same events.
    for (PuzzleIndicatorItem* shipped : FindAllInScenes<PuzzleIndicatorItem>()) shipped->SetEnabled(false);
    Place<PuzzleIndicatorItem>(Object::Create("Puzzle"), R"({"puzzleType": "ShellPuzzle", "config":
        {"nullStateColor": "#FFA726", "needCollectedStateColor": "#5BE83A", "indicatorSprite": "icons/hud/star"}})");
    // A piece of another puzzle must not light this one: the event is shared and the item filters
    // it by puzzleType.
    PuzzleBusSystem::OnPuzzlePieceCarrying.Invoke(Puzzles::BottlePuzzle);
    EXPECT_EQ(ArrowColor(), std::nullopt);
    PuzzleBusSystem::OnPuzzlePieceCarrying.Invoke(Puzzles::ShellPuzzle);
    EXPECT_EQ(ArrowColor(), kOpen);
    PuzzleBusSystem::OnPuzzleStateChanged.Invoke(Puzzles::ShellPuzzle, PuzzleState::Completed);
    EXPECT_EQ(ArrowColor(), kReady);
    PuzzleBusSystem::OnPuzzlePieceDropping.Invoke(Puzzles::ShellPuzzle, 0);
    EXPECT_EQ(ArrowColor(), std::nullopt);
}

TEST_F(IndicatorItemsTest, APanelsArrowLeadsToThePanelThenItsPreyAndBack) {
    Start();
    FakePanel& panel = Object::Create("Panel").Add<FakePanel>();
    const IndicatorItem& item =
        Place<SubmarineIndicatorItem>(panel.GetObject(), R"({"config": "guidance/quest_item"})");
    // No event is raised before this check; the item finds the panel's open quest by itself within
    // the wait.
    Wait(2.1);
    EXPECT_EQ(ArrowColor(), kOpen);

    panel.quest->name = QuestNameLibrary::CatchTheOrca;
    panel.quest->state = QuestState::Ongoing;
    panel.OnProgressChanged.Invoke();
    EXPECT_EQ(ArrowColor(), kOpen);
    // An ongoing catch quest without prey still needs a target, so the panel stands in for it.
    EXPECT_EQ(&item.TargetTransform(), &panel.GetTransform());
    // Set without raising an event: the target has to follow the prey on its own, since prey can
    // appear or vanish while the quest's state stays the same.
    panel.prey = Object::Create("Orca").GetTransform();
    Wait(0.1);
    EXPECT_EQ(&item.TargetTransform(), panel.prey.Get());

    // The prey is still set here, yet a quest ready for collection leads back to the panel, where
    // it is handed in.
    panel.quest->state = QuestState::NeedCollected;
    panel.OnProgressChanged.Invoke();
    EXPECT_EQ(ArrowColor(), kReady);
    EXPECT_EQ(&item.TargetTransform(), &panel.GetTransform());

    // The quest still says NeedCollected, so this shows that a completed panel outranks its
    // quest's state.
    panel.completed = true;
    panel.OnProgressChanged.Invoke();
    EXPECT_EQ(ArrowColor(), std::nullopt);
}

TEST_F(IndicatorItemsTest, TheSeismographIsMarkedBeforeAndAfterItsQuestsButNotDuringThem) {
    Start();
    FakeSeismograph& site = Object::Create("Seismograph").Add<FakeSeismograph>();
    Place<SeismographIndicatorItem>(site.GetObject(), R"({"config": "guidance/quest_item"})");
    // Read as pre-quest state, quest index, goal reached and expected colour. The site is marked
    // while the pre-quest can be taken or handed in, unmarked while its quests run at index 0 and
    // 3, and marked in the ready colour once the goal is reached at index 6.
    const std::tuple<QuestState, int, bool, std::optional<Color>> stages[] = {
        {QuestState::Null, 0, false, kOpen},          {QuestState::Ongoing, 0, false, {}},
        {QuestState::NeedCollected, 0, false, kOpen}, {QuestState::Completed, 0, false, {}},
        {QuestState::Completed, 3, false, {}},        {QuestState::Completed, 6, true, kReady},
    };
    for (const auto& [preQuest, questIndex, done, color] : stages) {
        std::tie(site.preQuest, site.questIndex, site.done) = std::tie(preQuest, questIndex, done);
        EventManager::Base::CheckMainQuestForCompletion.Invoke();
        EXPECT_EQ(ArrowColor(), color) << EnumName(preQuest) << questIndex;
    }

    // The site still reports its goal as reached, so the arrow can only vanish because the
    // repository now holds the quest as completed.
    FindInScenes<LifetimeScope>()->GetResolver().Resolve<RDataMainQuest>().SetQuest("MainQuest_Seismograph", true);
    EventManager::MainQuest::OnQuestCompleted.Invoke("MainQuest_Seismograph");
    EXPECT_EQ(ArrowColor(), std::nullopt);
}

// The colours tell the two items apart: the first area's is kOpen and the second area's kReady.
// With level 2 current but without a base, the first item keeps the arrow; once level 2 has a base
// manager, the second takes over.
TEST_F(IndicatorItemsTest, TheFirstBaseStandsInForOneThatTheDeepSeaLacks) {
    Start();
    Place<CoralSeaBaseIndicator>(Object::Create("First"), R"({"areaNo": 1, "config": {"indicatorColor": "#FFA726"}})");
    Place<DeepSeaBaseIndicatorItem>(Object::Create("Second"),
                                    R"({"areaNo": 2, "config": {"indicatorColor": "#5BE83A"}})");
    EXPECT_EQ(ArrowColor(), std::nullopt);
    // Base arrows do not come up at once: there is none after 0.1 s, but one after 3 s more.
    Wait(3);
    EXPECT_EQ(ArrowColor(), kOpen);

    FindInScenes<LevelSystem>()->SetLevelNo(2);
    EventManager::Base::OnAreaChanged.Invoke();
    EXPECT_EQ(ArrowColor(), kOpen);

    LevelSystem::GetLevelDirectly(2)->level->baseManager = Object::Create("Bought").Add<BaseManager>();
    EventManager::Base::OnAreaChanged.Invoke();
    EXPECT_EQ(ArrowColor(), kReady);
}

}  // namespace
}  // namespace zarv
