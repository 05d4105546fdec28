/*
 * Checks how a stat is worked out from its bonuses and how granted bonuses outlive a restart. The
 * first tests build StatItem objects by hand and feed them through AddToList(), which stores one
 * value per source and announces the change. The later ones start the full economy, check the
 * starting stats, and send bonuses as events that must be saved and applied again.
 */
#include "game/app/events/upgrade_events.h"
#include "game/economy/economy_test.h"

namespace zarv {
namespace {

using enum StatCalculationType;
using StatsTest = EconomyTest;

ZARV_ENUM(Source, First);

TEST_F(StatsTest, BonusesCombine) {
    const struct {
        std::vector<std::pair<StatCalculationType, double>> bonuses;
        // Multipliers multiply (10 * 1.5 * 2 = 30) while ratios add up first (10 * 1.5 = 15 for 20
        // and 30), and a Multiply of 0 is ignored. A Ratio of 0 is not neutral: 0.5 doubled gives
        // 2 without it and 1 with it.
        double expected;
    } cases[] = {
        {{}, 0},
        {{{Additive, 10}, {Multiply, 1.5}, {Multiply, 2}}, 30},
        {{{Additive, 0.5}, {Multiply, 2}}, 2},
        {{{Additive, 3}, {Multiply, 0}}, 3},
        {{{Additive, 10}, {Ratio, 20}, {Ratio, 30}}, 15},
        {{{Additive, 10}, {Multiply, 2}, {Ratio, 50}}, 30},
        {{{Additive, 0.5}, {Multiply, 2}, {Ratio, 0}}, 1},
        {{{Multiply, 5}, {Ratio, 20}}, 1.2},
    };
    for (const auto& [bonuses, expected] : cases) {
        StatItem stat({}, 1);
        int source = 0;
        // Every bonus gets a source number of its own, because a repeated source would replace the
        // earlier value instead of joining it.
        for (const auto& [kind, value] : bonuses) stat.AddToList(kind, static_cast<Source>(source++), value);
        EXPECT_DOUBLE_EQ(stat.Value(), expected);
    }
}

TEST_F(StatsTest, ASourceReplacesOnlyItsOwnBonusAndEachChangeIsAnnouncedOnce) {
    int announcements = 0;
    EventManager::Upgrade::OnStatUpdated.Add(nullptr, [&] { ++announcements; });
    StatItem stat({}, 1);
    stat.AddToList(Additive, UpgradeType::CargoCapacity, 1);
    stat.AddToList(Additive, Source::First, 10);
    // Replaces the 1 from the same source, giving 2 + 10 = 12. The replacement is announced like
    // the two additions.
    stat.AddToList(Additive, UpgradeType::CargoCapacity, 2);
    EXPECT_EQ(stat.Value(), 12);
    EXPECT_EQ(announcements, 3);
}

TEST_F(StatsTest, AFakeStatIsRescaledIntoItsRangeAndIsAlwaysANumber) {
    const struct {
        // The first three rows fit the bonus divided by the initial value and held to the range: 4
        // / 2 = 2, 20 / 2 = 10 held at 5, and 0 raised to 1. An initial value of 0 must give the
        // minimum, not a failed division.
        double min, max, initial, bonus, expected;
    } cases[] = {{1, 5, 2, 4, 2}, {1, 5, 2, 20, 5}, {1, 5, 2, 0, 1}, {1, 5, 0, 0, 1}, {3, 3, 0, 0, 3}};
    for (const auto& [min, max, initial, bonus, expected] : cases) {
        StatItem stat({.statValueType = StatValueType::Fake, .minValue = min, .maxValue = max}, initial);
        stat.AddToList(Additive, Source::First, bonus);
        EXPECT_EQ(stat.Value(), expected);
    }
    StatItem inverted({.statValueType = StatValueType::Fake, .minValue = 2, .maxValue = 1}, 1);
    // A minimum above the maximum is accepted on construction and rejected only when the value is
    // calculated.
    EXPECT_THROW(inverted.Calculate(), ArgumentError);
}

TEST_F(StatsTest, ANewCreatureHasEveryStatAndEarnsInFull) {
    StartEconomy();
    for (const StatName name : EnumValues<StatName>()) {
        EXPECT_NO_THROW(Stat(name));
        EXPECT_TRUE(ConfigsContainer::StatCollection().GetInfoByType(name)) << EnumName(name);
    }
    using enum StatName;
    for (const StatName factor :
         {Income, ExperienceBonus, LavaIncome, LavaExp, FarmIncome, GreenEsncIncome, RedEsncIncome, PurpleEsncIncome}) {
        // These stats are factors on what is earned, so 1 means neither gain nor loss.
        EXPECT_EQ(Stat(factor), 1) << EnumName(factor);
    }
    EXPECT_EQ(Stat(CatchingSpeed), 16);
}

TEST_F(StatsTest, GrantedBonusesAllCountAndAreSavedAndReplayed) {
    StartEconomy();
    const double health = Stat(StatName::HP);
    EventManager::Upgrade::OnAddStatEventData.Invoke({EventType::Milestone, StatName::HP, Additive, 10});
    EventManager::Upgrade::OnAddStatEventData.Invoke({EventType::ControlPanel, StatName::HP, Additive, 5});
    EXPECT_EQ(Stat(StatName::HP), health + 15);

    Destroy(*economy);
    Frames();
    StartEconomy();
    EXPECT_EQ(Stat(StatName::HP), health + 15);
    // Still two records after the restart: replaying the saved bonuses must not save them again,
    // or each start would add more.
    EXPECT_EQ(Get<RDataEventUpgrade>().GetStatDataEventList()->allEventData.size(), 2u);
}

}  // namespace
}  // namespace zarv
