/*
 * Checks how upgrades and experience grow: what a level costs, what it changes, and what happens
 * at the top, with saved values out of range or with unusable remote tables. Remote values and
 * saved levels go in before StartEconomy(), which reads them. After that the tests raise levels
 * through the managers and watch stats, events and waiting nodes respond.
 */
#include "game/app/events/event_manager.h"
#include "game/economy/economy_test.h"
#include "game/economy/experience/experience_manager_configs.h"
#include "game/economy/nodes/level_waits.h"

namespace zarv {
namespace {

using enum CurrencyType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using UpgradesTest = EconomyTest;

constexpr UpgradeType kHealth = UpgradeType::HP;

// The remote table has a header and three rows parted by spaces. Prices are multiplied by 1.5 and
// rounded: 5 becomes 7.5 and then 8, while 3 becomes 4.5 and then 4, so a half goes to the even
// number.
TEST_F(UpgradesTest, ARemoteTableIsPricedFollowedAndEndsAtItsLastRow) {
    remote->Merge(
        R"({"player_upgrade_hp": "value,c_fishbone,c_pearl 10,5,3 20,100,0 30,0,0", "player_market_cost_multiplier": 1.5})",
        "test");
    StartEconomy();
    EXPECT_EQ(StatManager::GetStatByName(StatName::HP).InitialValue(), 10);
    EXPECT_THAT(UpgradeManager::GetCurrentSettings(kHealth).currencies,
                ElementsAre(CurrencyAmount{c_fishbone, 8}, CurrencyAmount{c_pearl, 4}));
    EXPECT_EQ(UpgradeManager::GetNextSettings(kHealth).value, 20);

    std::vector<double> healthWhenHeard;
    // Reads the stat inside the listener, so the new value must be in place before the event
    // fires. The third increase finds the table at its end: the event still comes, with health
    // unchanged at 30.
    EventManager::Upgrade::OnUpgradeIncreased.Add(nullptr, [&] { healthWhenHeard.push_back(Stat(StatName::HP)); });
    for (int i = 0; i < 3; ++i) Upgrades().IncreaseUpgradeLevel(kHealth);
    EXPECT_THAT(healthWhenHeard, ElementsAre(20, 30, 30));
    EXPECT_EQ(UpgradeManager::GetCurrentAndMaxLevel(kHealth), std::pair(2, 2));
    // On the last row the next settings are that row itself, so callers need no special case at
    // the top.
    EXPECT_EQ(UpgradeManager::GetNextSettings(kHealth).value, 30);
}

TEST_F(UpgradesTest, ASavedLevelBeyondTheTableCountsAsTheLast) {
    remote->Merge(R"({"player_upgrade_hp": "value,c_fishbone 10,5 20,0"})", "test");
    // The largest int is the harshest case: the level must be brought down to the last row, index
    // 1, before anything is added to it. The increase below must then leave it there.
    Get<RDataUpgrade>().SetUpgradeLevel(kHealth, std::numeric_limits<int>::max());
    StartEconomy();
    EXPECT_TRUE(UpgradeManager::HasMaxLevel(kHealth));
    EXPECT_EQ(Stat(StatName::HP), 20);
    Upgrades().IncreaseUpgradeLevel(kHealth);
    EXPECT_EQ(UpgradeManager::GetUpgradeLevel(kHealth), 1);
}

TEST_F(UpgradesTest, BrokenRemoteTablesLeaveTheConfiguredOnes) {
    // The first table has a row with a missing column and the second has a header without rows.
    // Each costs one warning and is dropped whole, so both stats keep their configured values.
    remote->Merge(
        R"({"player_upgrade_hp": "value,c_fishbone 10,5 20", "player_upgrade_cathing_speed": "value,c_fishbone"})",
        "test");
    StartEconomy();
    EXPECT_THAT(log.TakeWarnings(), SizeIs(2));
    EXPECT_EQ(Stat(StatName::HP), 100);
    EXPECT_EQ(Stat(StatName::CatchingSpeed), 16);
}

TEST_F(UpgradesTest, EveryShippedLevelCostsMoreAndDoesSomethingAndTheFirstSaleBuysOne) {
    StartEconomy();
    constexpr double kBonesPerFirstFish = 2;
    // A full first cargo at two bones a fish must pay for the first capacity upgrade, or a new
    // player could not afford it after one trip.
    const double firstSale = Stat(StatName::CargoCapacity) * kBonesPerFirstFish;
    EXPECT_LE(UpgradeManager::GetCurrentSettings(UpgradeType::CargoCapacity).currencies.at(0).currencyValue, firstSale);

    for (const UpgradeType type : EnumValues<UpgradeType>()) {
        // Upgrades and stats are matched by name, so a new upgrade type needs a stat of the same
        // name; otherwise value() throws here.
        const StatName stat = ParseEnum<StatName>(EnumName(type)).value();
        for (double lastPrice = 0; !UpgradeManager::HasMaxLevel(type);) {
            const double before = Stat(stat);
            const double price = UpgradeManager::GetCurrentSettings(type).currencies.at(0).currencyValue;
            // The exchange stores this price and returns the one before it, so prices must rise
            // strictly from level to level, starting above zero. Just the first currency of each
            // level is compared.
            EXPECT_GT(price, std::exchange(lastPrice, price)) << EnumName(type);
            Upgrades().IncreaseUpgradeLevel(type);
            EXPECT_GT(Stat(stat), before) << EnumName(type);
        }
    }
}

class ExperienceTest : public EconomyTest {
protected:
    // Sixteen thresholds make 15 the highest level, counted from zero. The listeners are added
    // after the start, so the counters hold only what a test's own gains cause.
    void StartAt(int level) {
        remote->Merge(R"({"required_experience_data": [100, 200, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16]})",
                      "test");
        Get<RDataExperience>().SetLevel(std::make_shared<LevelData>(LevelData{.level = level}));
        StartEconomy();
        EventManager::Player::OnLevelIncreased.Add(nullptr, [this] { ++levelUps; });
        EventManager::Tutorial::OnPlayerGainedSomeExperience.Add(nullptr, [this] { ++tutorialNotices; });
    }

    int levelUps = 0;
    int tutorialNotices = 0;
};

TEST_F(ExperienceTest, AGainRaisesOneLevelAndTheRestIsDropped) {
    StartAt(0);
    ExperienceManager::Gain(19, true);
    EXPECT_EQ(tutorialNotices, 0);
    // 500 would cover the first two thresholds, 100 and 200, but a single gain lifts one level and
    // the rest is lost: the shown level goes from 1 to 2 and experience stands at 0 of 200.
    ExperienceManager::Gain(500, true);
    EXPECT_EQ(ExperienceManager::GetShowingLevel(), 2);
    EXPECT_EQ(ExperienceManager::GetCurrentAndMaxExp(), std::pair(0, 200));

    ExperienceManager::Gain(50, false);
    EXPECT_EQ(ExperienceManager::GetExperiencePercentage(), 0.25f);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(tutorialNotices, 1);
    EXPECT_EQ(Get<RDataExperience>().GetLevel()->level, 1);
    EXPECT_EQ(Get<RDataExperience>().GetLevel()->currentExp, 50);
    EXPECT_THAT(TakeReports("area_unlocked"), SizeIs(1));
}

TEST_F(ExperienceTest, ASavedLevelPastTheTopIsTheTopWhichIsCelebratedAgain) {
    StartAt(40);
    EXPECT_EQ(ExperienceManager::GetCurrentLevel(), 15);
    // The last threshold is 16, so this gain fills the bar exactly. The level cannot rise, yet the
    // bar empties and the level-up event fires once more.
    ExperienceManager::Gain(16, false);
    EXPECT_EQ(ExperienceManager::GetCurrentLevel(), 15);
    EXPECT_EQ(ExperienceManager::GetCurrentAndMaxExp(), std::pair(0, 16));
    EXPECT_EQ(levelUps, 1);
}

TEST_F(ExperienceTest, AnUnusableRemoteListLeavesTheConfiguredOne) {
    ExperienceManagerConfigs configs{{7}};
    configs.DeserializeJson("");
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
    // An empty text is taken silently as no remote value, but each of these gives one warning and
    // must leave the 7 untouched. The first is valid JSON and is still turned down.
    for (const char* text : {"[1, 2, 3]", "[1, 2", R"({"a": 1})", R"(["x"])"}) {
        configs.DeserializeJson(text);
        EXPECT_THAT(log.TakeWarnings(), SizeIs(1)) << text;
    }
    EXPECT_THAT(configs.experienceValues, ElementsAre(7));
}

TEST_F(ExperienceTest, NodesWaitForTheLevelOrForItsScreenToClose) {
    StartAt(0);
    const auto run = [this](const std::string& json, int laterTarget) -> CompositeObject& {
        WaitPlayerLevel& node = Spawn(json).Require<WaitPlayerLevel>();
        // Replaces the target between spawning and running, which shows which value a node goes
        // by.
        node.targetLevel = laterTarget;
        node.Run({}).Forget();
        return node;
    };
    const std::array nodes{&run(R"({"WaitPlayerLevel": 2})", 2), &run(R"({"WaitUntilLevelUpHUDClosed": 2})", 2),
                           &run(R"({"WaitUntilLevelUpHUDClosed": 1})", 2),
                           &run(R"({"WaitUntilPuzzleLevelUpHUDClosed": 1})", 2)};
    const auto finished = [&] {
        Frames(2);
        std::string marks;
        for (const CompositeObject* node : nodes) marks += node->CurrentState() == CompositeResult::Succeed ? 'x' : '.';
        return marks;
    };

    // The shown level is 1 at the start. The third node ends at once although its target was
    // raised to 2, so it goes by the 1 it was spawned with. The gain then satisfies the plain
    // level wait, while the two screen waits still need the level-up screen to be hidden.
    EXPECT_EQ(finished(), "..x.");
    ExperienceManager::Gain(100, false);
    EXPECT_EQ(finished(), "x.x.");
    EventManager::HUD::OnHideLevelUpHud.Invoke();
    EXPECT_EQ(finished(), "xxxx");
}

}  // namespace
}  // namespace zarv
