/*
 * Drives the converter through its panels: tests press buttons and read labels by path, then
 * compare the screen with the wallet, the running converter, its saved record and the quests that
 * enemies carry. The fixture starts the small converter below, which stays locked until
 * FinishPreQuest raises the quest event or StartWithLevels saves an idle record and restarts.
 * OpenPanel comes after either of these, because it needs the hero in the lagoon and a button to
 * press.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/injection/lifetime_scope.h"
#include "engine/ui/button.h"
#include "game/app/ads/ad_wrapper.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/quest_events.h"
#include "game/buildings/converter/converter.h"
#include "game/buildings/converter/converter_spawner.h"
#include "game/buildings/economy_buildings_test.h"
#include "game/economy/stats/stat_manager.h"
#include "game/enemies/core/enemy.h"
#include "game/enemies/core/enemy_quest.h"
#include "game/mainquest/firezone/seismograph_drone.h"
#include "game/persistence/repositories/r_data_converter.h"

namespace zarv {

namespace {

/// The shipped converter with small tables: the three lines before the level-up have six rows each, priced in bones,
/// the reagent drop also in pearls; its grounds hold sardines.
constexpr const char* kConverter = R"({ "extends": "buildings/converter", "name": "Melting",
  "with": { "preQuest": "MeltingField", "x1": "Sardine", "x5": "Sardine", "x20": "Sardine",
            "id1": 3901, "id5": 3902, "id20": 3903, "configs": {
    "type": "MeltingField", "currencyNeed": "q_gem_red", "currencyConvert": "c_fusioncell",
    "convertDuration": 600, "skipDuration": 300, "skipAmount": { "currencyType": "c_pearl", "currencyValue": 10 },
    "levelUpAmount": { "currencyType": "c_fishbone", "currencyValue": 500 },
    "headerText": "Melting Field", "loadedText": "Red gems", "progressText": "Melting", "convertTabText": "Converter",
    "warningText": "Melt anyway?",
    "upgrades": [
      { "type": "DroneCatchingSpeed", "configs": { "title": "Drones", "description": "Drone speed", "upgrades": [{ "upgrades": [
        { "value": 0, "currencies": [{ "currencyType": "c_fishbone", "currencyValue": 10 }] }, { "value": 1 }, { "value": 2 },
        { "value": 3 }, { "value": 4 }, { "value": 5 }] }] } },
      { "type": "Capacity", "configs": { "title": "Capacity", "description": "Room", "upgrades": [{ "upgrades": [
        { "value": 120, "currencies": [{ "currencyType": "c_fishbone", "currencyValue": 10 }] },
        { "value": 130 }, { "value": 140, "currencies": [{ "currencyType": "c_fishbone", "currencyValue": 30 }] },
        { "value": 150, "currencies": [{ "currencyType": "c_fishbone", "currencyValue": 40 }] }, { "value": 160 },
        { "value": 170, "currencies": [{ "currencyType": "c_fishbone", "currencyValue": 60 }] }] }] } },
      { "type": "ReagentDrop", "configs": { "title": "Richer Hunts", "description": "Per catch", "upgrades": [{ "upgrades": [
        { "value": 1 }, { "value": 2 }, { "value": 3 }, { "value": 4 },
        { "value": 5, "currencies": [{ "currencyType": "c_fishbone", "currencyValue": 50 }, { "currencyType": "c_pearl", "currencyValue": 2 }] },
        { "value": 6 }] }] } },
      { "type": "Efficiency", "configs": { "title": "Yield", "description": "Per load", "upgrades": [{ "upgrades": [{ "value": 1.5 }] }] } },
      { "type": "ReagentIncome", "configs": { "title": "Pipeline", "description": "A minute", "upgrades": [{ "upgrades": [
        { "value": 0, "currencies": [{ "currencyType": "c_fishbone", "currencyValue": 20 }] }, { "value": 6 }] }] } },
      { "type": "CatchingSpeed", "configs": { "title": "Catch Speed", "description": "Bonus", "upgrades": [{ "upgrades": [
        { "value": 0, "currencies": [{ "currencyType": "c_fishbone", "currencyValue": 20 }] }, { "value": 0.1 }] }] } },
      { "type": "CargoCapacity", "configs": { "title": "Stomach", "description": "Bonus", "upgrades": [{ "upgrades": [
        { "value": 0 }, { "value": 5 }] }] } } ] } } })";

// Local reads the running controller and Line reads the repository's record, so a test can tell a
// change in the game from one that was also recorded.
class ConverterPanelsTest : public EconomyBuildingsTest {
protected:
    void SetUp() override { StartWith(kConverter); }

    ConverterController& Converter() const { return The<ConverterController>("Melting"); }
    const ConverterLocalData& Local() const { return Converter().LocalData(); }
    RDataConverter& Repository() const {
        return FindInScenes<LifetimeScope>()->GetResolver().Resolve<RDataConverter>();
    }
    // The type must have an entry in the record, since the search result is dereferenced as it is.
    // StartWithLevels writes an entry for each type.
    const ConverterUpgradeData& Line(ConverterUpgradeType type) const {
        return *std::ranges::find(Repository().GetData(ConverterType::MeltingField)->upgradesData, type,
                                  &ConverterUpgradeData::type);
    }
    /// Saves these levels and starts again, as a player who bought them would.
    void StartWithLevels(std::initializer_list<std::pair<ConverterUpgradeType, int>> levels, bool levelledUp = false) {
        // The record is edited through the pointer the repository hands out. Save has to follow
        // the edits and precede the restart, because KillAndStart keeps only what is on disk.
        auto saved = Repository().GetData(ConverterType::MeltingField);
        // Takes the place of finishing the pre-quest, so these tests need no drone flight.
        saved->state = ConverterState::Idle;
        saved->didLevelUpBuilding = levelledUp;
        saved->upgradesData.clear();
        for (const ConverterUpgradeType type : EnumValues<ConverterUpgradeType>()) {
            const auto level = std::ranges::find(levels, type, &std::pair<ConverterUpgradeType, int>::first);
            // A type that is not listed gets level 0. The value stays 0 throughout, yet the game
            // shows the table's figure for the level, such as 140 for Capacity at level 2.
            saved->upgradesData.push_back({type, level == levels.end() ? 0 : level->second, 0});
        }
        Save();
        KillAndStart(0);
    }
    // The hero has to come back to the middle first, because StartWith leaves him outside it.
    void OpenPanel() {
        GoTo(kLagoon);
        Press("Loaded/Button");
        Wait(1);
    }
    // For paths that must be on screen; absence is checked with OnScreen itself.
    std::string Text(std::string_view path) const { return OnScreen(path).value().text; }
    void FinishPreQuest() {
        // The name is the only field set, and it is what ties the quest to the converter's
        // preQuest.
        auto quest = std::make_shared<QuestDetails>();
        quest->name = QuestNameLibrary::MeltingField;
        EventManager::Quest::OnQuestRemoved.Invoke(quest);
        // The Works' own melting field hears it too, and the view follows its drone to the seismograph.
        ASSERT_TRUE(FindInScenes<SeismographDrone>()) << "no drone flew";
        // The test may go on only when the drone is gone, since the view is away from the lagoon
        // until then. A failed assertion returns from this helper, not from the test that called
        // it.
        ASSERT_TRUE(game->RunUntil([] { return !FindInScenes<SeismographDrone>(); }, 12)) << "the drone never landed";
    }
    /// The quest drops that a member of that ground carries now.
    std::vector<CurrencyAmount> Drops(std::string_view ground) const {
        SpawnerSystem& system = The<SpawnerSystem>(ground);
        const std::vector<Ref<IEnemy>> members = system.enemyContainer.GetActiveEnemies();
        // Keeps front() from being called on an empty list, and names the ground that was not
        // stocked yet.
        if (members.empty()) throw Error(fmt::format("{} has no members", ground));
        // The first member speaks for its ground.
        return members.front()->GetLocalData().quest->GetQuestDrops();
    }
};

}  // namespace

TEST(ConverterHelperTest, NamesShowsAndRejectsTheLinesByType) {
    using enum ConverterUpgradeType;
    struct Row {
        ConverterUpgradeType type;
        std::string title;
        bool hasIcon;
        bool shownBefore;
        bool shownAfter;
    };
    // The field's name goes in front for Capacity and Efficiency only. With the level-up the first
    // three types disappear, the last two appear, and Efficiency and ReagentIncome are shown on
    // both sides of it.
    const Row rows[] = {
        {DroneCatchingSpeed, "Line", false, true, false}, {Capacity, "Field Line", false, true, false},
        {ReagentDrop, "Line", true, true, false},         {Efficiency, "Field Line", false, true, true},
        {ReagentIncome, "Line", true, true, true},        {CatchingSpeed, "Line", false, false, true},
        {CargoCapacity, "Line", false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(EnumName(row.type));
        EXPECT_EQ(ConverterHelper::UpdateUpgradeTitle("Field", "Line", row.type), row.title);
        EXPECT_EQ(ConverterHelper::HasIconInUpgradeTitle(row.type), row.hasIcon);
        EXPECT_EQ(ConverterHelper::HasUpgradeShowable(row.type, false), row.shownBefore);
        EXPECT_EQ(ConverterHelper::HasUpgradeShowable(row.type, true), row.shownAfter);
    }
    // None of the seven rows above has this value. The two functions must throw for it and not
    // fall back to some title or icon.
    const auto beyond = static_cast<ConverterUpgradeType>(7);
    EXPECT_THROW(ConverterHelper::UpdateUpgradeTitle("Field", "Line", beyond), OutOfRangeError);
    EXPECT_THROW(ConverterHelper::HasIconInUpgradeTitle(beyond), OutOfRangeError);
}

TEST_F(ConverterPanelsTest, ARowShowsItsLevelAndSellsTheNextByTouchUntilTheTop) {
    // Levels count from zero and index the table's rows, so level 2 is the third row: value 140,
    // price 30, with 150 as the next value.
    StartWithLevels({{ConverterUpgradeType::Capacity, 2}});
    OpenPanel();
    EXPECT_EQ(Text("Capacity/Name/Words"), "Melting Field Capacity");
    EXPECT_EQ(Text("Capacity/Effect/Words"), "Room from 140 to 150");
    EXPECT_EQ(Text("Capacity/Steps/Label"), "Level 2/5");
    EXPECT_EQ(Text("Capacity/Buy/Costs/First/Amount"), "30") << "the price of level 2 is row 2's";
    EXPECT_FALSE(OnScreen("Capacity/Buy/Costs/Second/Amount")) << "a price of one part shows one line";

    SetWallet(1000);
    // Costs row 2's 30, hence 970 of 1000, and moves the running converter to row 3's 150.
    Press("Capacity/Buy");
    EXPECT_EQ(Wallet(), 970);
    EXPECT_EQ(Local().CurrentCapacity(), 150);
    // The record is saved before anyone hears of the purchase.
    EXPECT_EQ(Line(ConverterUpgradeType::Capacity).level, 3);
    EXPECT_EQ(Line(ConverterUpgradeType::Capacity).value, 150);
    // The event carries the names in lower case and the level reached, 3, not the level that was
    // paid from.
    EXPECT_THAT(Analytics("upgrade_made"),
                testing::Contains(testing::AllOf(testing::HasSubstr(R"("upgrade_name":"meltingfield")"),
                                                 testing::HasSubstr(R"("upgrade_type":"capacity")"),
                                                 testing::HasSubstr(R"("upgrade_level":3)"))));

    // The first press pays row 3's 40 and the second takes row 4, which lists no price, so the
    // line ends at level 5 with 170. The 60 of row 5 is never asked for, because the top level has
    // nothing left to sell.
    Press("Capacity/Buy");
    Press("Capacity/Buy");
    EXPECT_EQ(Text("Capacity/Effect/Words"), "Room by 170(MAX)");
    EXPECT_EQ(Text("Capacity/Steps/Label"), "Level 5/5");
    EXPECT_FALSE(OnScreen("Capacity/Buy"));
}

TEST_F(ConverterPanelsTest, APriceOfTwoCurrenciesIsPaidWholeOrNotAtAll) {
    StartWithLevels({{ConverterUpgradeType::ReagentDrop, 4}});
    SetWallet(1000);
    // Row 4 asks for 50 bones and 2 pearls. The bones are there but one pearl is short, so the
    // button is shown and cannot be pressed.
    SetWallet(1, CurrencyType::c_pearl);
    OpenPanel();
    EXPECT_EQ(Text("ReagentDrop/Buy/Costs/Second/Amount"), "2");
    EXPECT_FALSE(OnScreen("ReagentDrop/Buy").value().pressable);

    SetWallet(2, CurrencyType::c_pearl);
    // Gives the open panel a moment to take in the new balance before the press.
    Wait(0.1);
    Press("ReagentDrop/Buy");
    EXPECT_EQ(Wallet(), 950);
    EXPECT_EQ(Wallet(CurrencyType::c_pearl), 0);
    EXPECT_EQ(Local().CurrentReagentDrop(), 6);
}

TEST_F(ConverterPanelsTest, TheLevelUpComesWithTheLastOfTheFirstThreeLinesAndSwapsTheList) {
    // Each of the three lines has five steps above level 0, which makes 15 in all; 5 + 5 + 4
    // leaves the last one to be bought here.
    StartWithLevels({{ConverterUpgradeType::DroneCatchingSpeed, 5},
                     {ConverterUpgradeType::Capacity, 5},
                     {ConverterUpgradeType::ReagentDrop, 4}});
    SetWallet(1000);
    SetWallet(10, CurrencyType::c_pearl);
    OpenPanel();
    EXPECT_EQ(Text("LevelUp/Progress/Label"), "14 /15");
    EXPECT_FALSE(OnScreen("LevelUp/Raise"));

    Press("ReagentDrop/Buy");
    EXPECT_EQ(Text("LevelUp/Progress/Label"), "15 /15");
    // The button was absent at 14 and can be pressed at 15, in the same panel and without
    // reopening it.
    Press("LevelUp/Raise");
    EXPECT_TRUE(Local().didLevelUpBuilding);
    // 50 bones went to the last ReagentDrop step and 500 to the level-up itself.
    EXPECT_EQ(Wallet(), 1000 - 50 - 500);
    EXPECT_FALSE(OnScreen("DroneCatchingSpeed/Name/Words"));
    EXPECT_FALSE(OnScreen("ReagentDrop/Name/Words"));
    EXPECT_EQ(Text("CatchingSpeed/Name/Words"), "Catch Speed");
    EXPECT_TRUE(OnScreen("Efficiency/Name/Words"));

    // Without this the restart would load the record from before the test's last save, and the
    // check below would not speak for the level-up.
    Save();
    KillAndStart(0);
    OpenPanel();
    EXPECT_FALSE(OnScreen("LevelUp/Info")) << "the level-up stays done after a restart";
    EXPECT_TRUE(OnScreen("CargoCapacity/Name/Words"));
}

TEST_F(ConverterPanelsTest, StatLinesGiveTheCreatureWhatTheConvertersBoughtTogether) {
    // The CatchingSpeed line is on sale only after the level-up.
    StartWithLevels({}, /*levelledUp=*/true);
    // Taken before the other converter's record is touched, so that both shares show up in the
    // difference, whatever else feeds the stat.
    const double before = StatManager::GetStatByName(StatName::CatchingSpeed).Value();
    auto mold = Repository().GetData(ConverterType::MoldField);
    // Written straight into the other converter's record. The purchase below has to count it in:
    // 0.1 + 0.2 = 0.3.
    mold->upgradesData = {{ConverterUpgradeType::CatchingSpeed, 1, 0.2}};
    SetWallet(1000);
    OpenPanel();
    Press("CatchingSpeed/Buy");
    EXPECT_NEAR(StatManager::GetStatByName(StatName::CatchingSpeed).Value(), before + 0.3, 1e-6)
        << "0.1 bought here and 0.2 at the mould field";
}

TEST_F(ConverterPanelsTest, TheFirstIncomeLevelFillsTheConverterAtOnce) {
    // With no levels listed the income line stands at row 0, whose value is 0, so the panel has no
    // income to show yet.
    StartWithLevels({});
    SetWallet(1000);
    OpenPanel();
    EXPECT_FALSE(OnScreen("Batch/Load/Income"));
    Press("ReagentIncome/Buy");
    // Ten seconds at 6 a minute bring 1, and the half second is slack.
    Wait(10.5);
    EXPECT_NEAR(Local().currentCollect, 1, 0.05) << "6 a minute";
    EXPECT_TRUE(OnScreen("Batch/Load/Income"));
}

TEST_F(ConverterPanelsTest, TheGaugeFollowsTheLoadAndTheBatch) {
    // A game without its ad mediation, where no video can be had.
    *IAdWrapper::instance = nullptr;
    // SetUp leaves the converter locked, and a locked one would take no deposit.
    FinishPreQuest();
    GoTo(kLagoon);
    Converter().Deposit(47);
    Wait(0.1);
    // 47 / 120 is 0.3917, shown with one decimal.
    EXPECT_EQ(Text("Loaded/Button/Bar/Label"), "39.2%") << "47 of 120";

    // Brings the load to exactly 120, so the start below raises no warning about a small load.
    Converter().Deposit(73);
    Press("Loaded/Button");
    Press("Batch/Work/Convert/Start");
    EXPECT_EQ(Local().state, ConverterState::Converting);
    Press("Close");
    // The batch lasts 600 seconds, so this stops after about 475 of them, with 125 left: two
    // minutes and five seconds.
    ASSERT_TRUE(game->RunUntil([&] { return Local().currentConvertTime <= 125; }, 600));
    EXPECT_EQ(Text("Progress/Button/Bar/Label"), "02m. 05s.");
    // No video can be had here: the offer stays away, and a tap that comes anyway says so.
    EXPECT_FALSE(OnScreen("Gauge/Skip/Button"));
    int notices = 0;
    EventManager::HUD::OnADSNotAvaliableViewOpened.Add(nullptr, [&] { ++notices; });
    // The click is raised on the button object itself, because a hidden button cannot be pressed
    // on screen.
    Converter().GetTransform().FindChild("Gauge/Skip/Button")->GetObject().Require<Button>().OnClick.Invoke();
    EXPECT_EQ(notices, 1);
    // The listener holds a reference to the local counter, so it has to go before the test
    // returns.
    EventManager::HUD::OnADSNotAvaliableViewOpened.RemoveAll(nullptr);

    // One second more than the time left, which ends the batch.
    Wait(126);
    EXPECT_TRUE(OnScreen("Progress/Button/Ready"));
    Press("Progress/Button");
    Press("Done/Collect");
    // A full load of 120 at an efficiency of 1.5.
    EXPECT_EQ(Wallet(CurrencyType::c_fusioncell), 180);
    EXPECT_EQ(Text("Batch/Load/Gauge/Label"), "0 / 120");
}

TEST_F(ConverterPanelsTest, TheWarningAsksBeforeLessThanHalfALoad) {
    FinishPreQuest();
    GoTo(kLagoon);
    // A quarter of the capacity of 120; the warning comes below 60.
    Converter().Deposit(30);
    Press("Loaded/Button");
    Press("Batch/Work/Convert/Start");
    EXPECT_TRUE(OnScreen("Melt anyway?"));
    Press("Cancel");
    EXPECT_EQ(Local().state, ConverterState::Idle);
    EXPECT_TRUE(OnScreen("Batch/Work/Convert/Start").value().pressable) << "Cancel gives the button back";

    // The same press must ask again, since Cancel started nothing and kept the load. Only the
    // second answer starts the batch.
    Press("Batch/Work/Convert/Start");
    Press("Anyway");
    EXPECT_EQ(Local().state, ConverterState::Converting);
}

TEST_F(ConverterPanelsTest, GroundsPayTheirShareOfTheReagentOnlyWhileTheConverterWaits) {
    StartWithLevels({{ConverterUpgradeType::ReagentDrop, 1}});
    // Each ground needs at least one member before its drops can be read, as Drops throws on an
    // empty one.
    const auto isStocked = [&] {
        return std::ranges::all_of(std::array{"HuntX1", "HuntX5", "HuntX20"}, [&](const char* ground) {
            return The<SpawnerSystem>(ground).enemyContainer.GetEnemyCount() > 0;
        });
    };
    ASSERT_TRUE(game->RunUntil(isStocked, 10)) << "the grounds stay loaded however far the creature is";
    // The drops use the notDeposit currency, not the q_gem_red that the configuration names as
    // currencyNeed.
    const CurrencyType reagent = CurrencyType::q_gem_red_notDeposit;
    // Level 1 of the drop line is worth 2, and each ground multiplies it by its own factor: 2 x 1,
    // 2 x 5 and 2 x 20.
    EXPECT_THAT(Drops("HuntX1"), testing::ElementsAre(CurrencyAmount{reagent, 2}));
    EXPECT_THAT(Drops("HuntX5"), testing::ElementsAre(CurrencyAmount{reagent, 10}));
    EXPECT_THAT(Drops("HuntX20"), testing::ElementsAre(CurrencyAmount{reagent, 40}));
    // Each refresh replaces the grounds' quests, so a member pays by the newest drop and not by one it held before.
    SetWallet(1000);
    OpenPanel();
    Press("ReagentDrop/Buy");
    // The purchase raises the drop from 2 to 3, and 3 x 20 is 60.
    EXPECT_THAT(Drops("HuntX20"), testing::ElementsAre(CurrencyAmount{reagent, 60}));

    // 100 of 120 is above half, so the direct call below starts the batch without a warning.
    Converter().Deposit(100);
    Converter().OnConvertClicked();
    EXPECT_TRUE(Drops("HuntX20").empty()) << "nothing while the batch runs";
}

}  // namespace zarv
