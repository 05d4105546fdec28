/*
 * Checks the arrows that guide the player in the running game: the home arrow, the pooled quest
 * arrows and the arrows of single indicator items. Tests move the player, take, earn for and
 * finish quests, then read the arrows back from the scene by target, label and colour. Pooled
 * arrows are counted through QuestIndicator and item arrows through IndicatorGraphic, so the two
 * kinds never mix in one reading. The last test stands apart and checks the arithmetic that keeps
 * crowded arrows from overlapping, without starting a game.
 */
#include "engine/injection/lifetime_scope.h"
#include "game/app/events/event_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/mainquest/quests/quest_manager.h"
#include "game/mainquest/statuegate/cinematic_flow_nodes.h"
#include "game/mainquest/statuegate/deep_sea_nodes.h"
#include "game/mainquest/statuegate/keeper_nodes.h"
#include "game/persistence/repositories/r_data_main_quest.h"
#include "game/player/stomach/capacity_manager.h"
#include "game/progression/indicators/arrow_ring.h"
#include "game/progression/indicators/base_indicator.h"
#include "game/progression/indicators/indicator_manager.h"
#include "game/progression/indicators/quest_collections.h"
#include "game/progression/indicators/quest_indicator.h"
#include "game/progression/indicators/quest_indicator_extensions.h"
#include "support/quest_test.h"

#include <ranges>

namespace zarv {
namespace {

// Reports one fixed main quest, so the test can complete it in the repository under the same name,
// MainQuest_Rocket.
class FakeSite : public Component, public IMainQuestSite {
public:
    QuestNameLibrary MainQuestName() const override { return QuestNameLibrary::MainQuest_Rocket; }
    bool IsGoalReached() const override { return goalReached; }
    Transform& SiteTransform() const override { return GetTransform(); }

    bool goalReached = false;
};

class IndicatorsTest : public QuestTest {
protected:
    // The result is dereferenced unchecked, so the name has to exist somewhere below the arrow.
    static Transform& Piece(const Component& arrow, std::string_view name) {
        return *arrow.GetTransform().FindDescendant(name);
    }

    /// Empty while the arrow is hidden.
    static std::string Reading(const Component& arrow) {
        const Transform& label = Piece(arrow, "Distance");
        return label.GetObject().ActiveInHierarchy() ? label.Require<Text>().GetText() : "";
    }

    static Color ColorOf(const Component& arrow) {
        return Piece(arrow, "Pointer").Require<SpriteRenderer>().GetColor();
    }

    /// The names of the objects that the pooled arrows point at.
    std::vector<std::string> Targets() {
        // The pool is refilled some time after the event that changed a quest, so reading at once
        // could still show the former targets.
        Wait(0.2);
        std::vector<std::string> names;
        // An arrow without a target yields an empty name instead of being skipped, so a stray
        // arrow fails the comparison.
        for (const QuestIndicator* arrow : FindAllInScenes<QuestIndicator>())
            names.push_back(arrow->Target() ? arrow->Target()->GetObject().Name() : "");
        return names;
    }

    int ItemArrows() {
        Wait(0.2);
        return static_cast<int>(FindAllInScenes<IndicatorGraphic>().size());
    }
};

TEST_F(IndicatorsTest, TheHomeArrowShowsFromAfarWidensWithTheReachAndPulsesWhileFull) {
    Start();
    const BaseIndicator& arrow = *FindInScenes<BaseIndicator>();
    const Vec3 base = LevelSystem::GetLevelDirectly(1)->level->baseManager->GetBaseTransform().Position();
    // The two distances bracket the threshold of 15 units, so moving it by as little as 0.1 fails
    // the test.
    WarpTo(base + kForward * 14.9f);
    EXPECT_EQ(Reading(arrow), "");
    WarpTo(base + kForward * 15.1f);
    // The label fits 2.5 m to a world unit with the fraction cut off: 15.1 units make 37.75, read
    // as 37m. The side quest's arrow agrees, as 10.3 units make 25.75 and read as 25m.
    EXPECT_EQ(Reading(arrow), "37m");
    // The player stands on the base's +z side, so the way home is along -z.
    EXPECT_NEAR(arrow.GetTransform().Forward().z, -1, 0.01);

    EXPECT_NEAR(Piece(arrow, "Body").LocalPosition().z, 3.8, 0.01);
    SetStat(StatName::CatchingRadius, 9);
    EXPECT_NEAR(Piece(arrow, "Body").LocalPosition().z, 6.15, 0.01);

    const Vec3 restingSize = Piece(arrow, "Medal").LocalScale();
    const Color calm = ColorOf(arrow);
    // Adds as much as the stomach can hold, which makes the arrow change colour and pulse.
    CapacityManager::AddDrop({{CurrencyType::c_fishbone, 1}}, CapacityManager::MaxCapacity());
    Wait(0.3);
    EXPECT_NE(ColorOf(arrow), calm);
    // Still full, but at home: the colour must calm down and the pulse must leave the medal at its
    // resting size, not at whatever scale it had reached.
    WarpTo(base);
    EXPECT_EQ(ColorOf(arrow), calm);
    EXPECT_EQ(Piece(arrow, "Medal").LocalScale(), restingSize);
}

TEST_F(IndicatorsTest, AGiverHasOneArrowWhileItsQuestCanBeTakenOrHandedIn) {
    using testing::ElementsAre;
    Start();
    EXPECT_THAT(Targets(), ElementsAre("Abyss"));
    EXPECT_EQ(ItemArrows(), 0);
    Take(Abyss);
    EXPECT_THAT(Targets(), ElementsAre());

    WarpTo({0, 0, 10});
    // Earning exactly what the giver needs makes the quest ready to hand in, which brings its
    // arrow back in green and with a pulsing medal.
    Earn(Giver(Abyss).Need()->type, Giver(Abyss).Need()->amount);
    EXPECT_THAT(Targets(), ElementsAre("Abyss"));
    const QuestIndicator& arrow = *FindInScenes<QuestIndicator>();
    EXPECT_EQ(ColorOf(arrow), Color(0, 1, 0, 1));
    EXPECT_TRUE(Piece(arrow, "Medal").Require<Pulse>().IsPlaying());

    Finish(Abyss);
    EXPECT_THAT(Targets(), ElementsAre("BoneFeast"));
    // A large gain of experience must neither remove the arrow nor add one for a later giver.
    ExperienceManager::Gain(1e6, false);
    EXPECT_THAT(Targets(), ElementsAre("BoneFeast")) << "a giver of a lower level keeps its arrow";
    Restart();
    EXPECT_THAT(Targets(), ElementsAre("BoneFeast"));
}

TEST_F(IndicatorsTest, AnArrowGivesWayToItsTargetsOwnMarkOnceTheTargetIsWellOnTheScreen) {
    Start();
    const QuestIndicator& arrow = *FindInScenes<QuestIndicator>();
    const Vec3 giver = Giver(Abyss).GetTransform().Position();
    // From 30 units away, behind or to the side, the arrow is needed; from 7 units on either side
    // the giver is on the screen and its own mark is enough.
    for (const auto& [from, shown] : {std::pair(Vec3(0, 0, -30), true), std::pair(Vec3(30, 0, 0), true),
                                      std::pair(Vec3(0, 0, 7), false), std::pair(Vec3(0, 0, -7), false)}) {
        WarpTo(giver + from);
        Wait(0.5);
        EXPECT_EQ(Reading(arrow).empty(), !shown) << from.x << ", " << from.z;
    }
}

TEST_F(IndicatorsTest, ARunningQuestsAreaHasAnArrowUntilItsNeedIsMetEvenAfterARestart) {
    for (const QuestNameLibrary quest : {TheDeal, Infestation}) {
        SCOPED_TRACE(EnumName(quest));
        const auto isMarked = [&] {
            Wait(0.3);
            return FindInScenes<QuestIndicatorManager>()->IsShown(Area(quest).Require<IndicatorItem>());
        };
        // Ends the game of the previous round before StartWithOffer sets up one for the next
        // quest.
        game.reset();
        StartWithOffer(quest);
        EXPECT_FALSE(isMarked());
        Take(quest);
        EXPECT_TRUE(isMarked());
        // The mark has to be rebuilt from the saved quest, because no quest is taken again after
        // the restart.
        Restart();
        EXPECT_TRUE(isMarked());
        Earn(Giver(quest).Need()->type, Giver(quest).Need()->amount);
        EXPECT_FALSE(isMarked());
    }
}

TEST_F(IndicatorsTest, EveryGiverIsMarkedByExactlyOneKindOfArrow) {
    Start();
    // Each sea lists its own givers, the Deep Sea's from its first level on.
    constexpr int kFirstDeepSeaLevel = 6;
    for (QuestManBasic* giver : Givers()) {
        const QuestSettings& settings = *giver->GetSettings();
        const bool isDeep = settings.mapLevel == 2;
        const QuestManCollection& levels = *giver->FindInParents<QuestManCollection>();
        // Each sea's collections count from 0, so Deep Sea levels are shifted: level 6 is entry 0
        // and level 8 entry 2. A level without a collection counts as not listing the giver.
        const QuestLevelCollection* level =
            levels.GetCollection(settings.questRequiredLevel - (isDeep ? kFirstDeepSeaLevel : 0));
        const auto listed = level ? std::ranges::count(level->questMen, Ref(giver)) : 0;
        // The sum rejects both mistakes: 0 means that nothing marks the giver, and 2 that it is
        // listed twice or has an item of its own besides.
        EXPECT_EQ(listed + (giver->Find<IndicatorItem>() ? 1 : 0), 1) << giver->GetObject().Name();
    }
}

TEST_F(IndicatorsTest, CatchQuestsStayYellowAndWhatExceedsThePoolHasNoArrow) {
    Start();
    for (int count = 0; count < 7; ++count) {
        // A new object each time, so the seven count as separate quests although they share a name
        // and a target.
        const auto quest = std::make_shared<QuestDetails>();
        quest->name = CatchTheOrca;
        quest->state = QuestState::NeedCollected;
        quest->baseTransform = Giver(Taste).GetBase();
        const_cast<QuestManager::Quests&>(QuestManager::GetQuests()).push_back(quest);
    }
    EventManager::Base::CheckMainQuestForCompletion.Invoke();
    // The pool holds five arrows. Abyss takes one, four of the seven catch quests take the rest,
    // and the other three go without.
    EXPECT_THAT(Targets(), testing::ElementsAre("Abyss", "Taste", "Taste", "Taste", "Taste"));
    // The quest is in NeedCollected, which turns a giver's arrow green, but a catch quest keeps
    // yellow.
    EXPECT_EQ(ColorOf(*FindAllInScenes<QuestIndicator>().back()), Color::Hex(0xFFEB04));
}

TEST_F(IndicatorsTest, APanelGoesWithoutAnArrowWhenTheGiversHaveThemAll) {
    Start();
    for (int level = 0; level < 7; ++level) ExperienceManager::Gain(1e6, false);
    // Without a current control panel the test would prove nothing, as no panel would be competing
    // for an arrow.
    ASSERT_TRUE(
        FindInScenes<LifetimeScope>()->GetResolver().Resolve<QuestIndicatorExtensions>().GetCurrentControlPanel());
    auto& listed = const_cast<QuestLevelCollection*>(FindInScenes<QuestManCollection>()->GetCollection(0))->questMen;
    // Six entries for five arrows: the givers use up the pool, and a panel that pushed in would
    // show up as another name among the targets.
    listed.assign(6, Ref(&Giver(Abyss)));
    EventManager::Base::CheckMainQuestForCompletion.Invoke();
    EXPECT_EQ(Targets(), std::vector<std::string>(5, "Abyss"));
}

TEST_F(IndicatorsTest, ASideQuestsArrowWaitsForItsLevelAndStepsAsideForTheCinematic) {
    StartWithOffer(OceanConquest);
    // Each pass first checks that there is no arrow yet and then gains experience. The loop ends
    // only because every gain brings the giver's level closer.
    while (ExperienceManager::GetCurrentLevel() < Giver(OceanConquest).GetSettings()->questRequiredLevel) {
        EXPECT_EQ(ItemArrows(), 0);
        ExperienceManager::Gain(1e6, false);
    }
    ASSERT_EQ(ItemArrows(), 1);

    const IndicatorGraphic& arrow = *FindInScenes<IndicatorGraphic>();
    const Vec3 giver = Giver(OceanConquest).GetTransform().Position();
    WarpTo(giver + kForward * 5.9f);
    EXPECT_EQ(Reading(arrow), "");
    WarpTo(giver + kForward * 10.3f);
    EXPECT_EQ(Reading(arrow), "25m");

    const auto marks = [] {
        return FindInScenes<QuestIndicatorManager>()->IsShown(Giver(OceanConquest).Require<IndicatorItem>());
    };
    DivoziCinematicSetIndicatorEventHolder::OnActivateIndicatorEvent.Invoke();
    EXPECT_FALSE(marks());
    DivoziCinematicSetIndicatorEventHolder::OnDeactivateIndicatorEvent.Invoke();
    EXPECT_TRUE(marks());
    // The cinematic hides the arrow and gives the same one back, without leaving a second behind.
    EXPECT_EQ(ItemArrows(), 1);
}

TEST_F(IndicatorsTest, AStorySiteHasAnArrowFromItsGoalUntilItsQuestIsCompleted) {
    using testing::ElementsAre;
    // Starts the game by hand because the site has to exist before the game becomes ready, and it
    // has to be kept across scenes to survive the loading in between.
    game.emplace(options);
    FakeSite& site = Object::Create("Site").Add<FakeSite>();
    KeepAcrossScenes(site.GetObject());
    game->Ready();
    EXPECT_THAT(Targets(), ElementsAre("Abyss"));

    site.goalReached = true;
    EventManager::Base::CheckMainQuestForCompletion.Invoke();
    EXPECT_THAT(Targets(), ElementsAre("Abyss", "Site"));

    EventManager::Base::OnRocketCompleted.Invoke();
    // goalReached stays true, so it is the completed quest and not a lost goal that takes the
    // arrow away.
    FindInScenes<LifetimeScope>()->GetResolver().Resolve<RDataMainQuest>().SetQuest("MainQuest_Rocket", true);
    EXPECT_THAT(Targets(), ElementsAre("Abyss"));
}

TEST(ArrowRingTest, CrowdedBearingsStepAsideEvenlyAndKeepTheirOrder) {
    // Bearings on the left, expected turns on the right, for a gap of 30 degrees. 10 and 20 centre
    // on 15 and spread to 0 and 30, which makes turns of -10 and +10, while 200 has room and
    // stays. 5 and 355 are neighbours across north and spread to 15 and 345. Three equal bearings
    // of 40 fan out to 10, 40 and 70.
    const std::pair<std::vector<float>, std::vector<float>> cases[] = {
        {{0, 90}, {0, 0}},
        {{10, 20, 200}, {-10, 10, 0}},
        {{5, 355}, {10, -10}},
        {{40, 40, 40}, {-30, 0, 30}},
    };
    for (const auto& [bearings, turns] : cases)
        EXPECT_THAT(SpreadBearings(bearings, 30), testing::Pointwise(testing::FloatNear(0.1f), turns));

    // A ring refills one list every frame: what an earlier, longer frame left in it must not carry over.
    std::vector<float> kept;
    // Reversed so that the lists of three come before lists of two; going forwards, the final list
    // would be a long one and could hide leftovers.
    for (const auto& [bearings, turns] : cases | std::views::reverse) {
        SpreadBearings(bearings, 30, kept);
        EXPECT_EQ(kept, SpreadBearings(bearings, 30));
    }
}

}  // namespace
}  // namespace zarv
