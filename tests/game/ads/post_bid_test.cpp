/*
 * Takes a chain of ad units from JSON to loading, where a later unit has to beat the price of the
 * one before it. PostbidResolvedChain picks and orders the units, and PostBidAdUnitManager keeps
 * their prices, retries, floors and failed cycles. UpdateLastEcpm records a fill, and
 * HasRetryAttemptsLeft stands for a failed load and changes the unit as it answers, so the number
 * and order of calls matter. Moving multipliers are written to storage, which carries them from
 * one manager to the next, even within a test.
 */
#include "game/ads/post_bid.h"

#include <limits>
#include <set>

#include "engine/core/format.h"
#include "platform/publisher/storage_service.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

// The stored name for slot b under the prefix that Build passes. Tests read it, fill it beforehand
// and delete it.
constexpr std::string_view kStoredB = "postbid_dynamic_multiplier_interstitial_b";

class PostBidTest : public EngineTest {
protected:
    // The slots get the ids "a", "b" and "c", and an empty idC leaves the third without one. When
    // no chain can be made, FromChain is given null and yields a config whose flow is inactive.
    static PostBidAdUnitManager Build(std::string_view section, const std::string& idC = "c") {
        PostbidResolvedChain chain;
        const bool built = PostbidResolvedChain::TryFromAdChain(section, "a", "b", idC, "postbid_interstitial", chain);
        return PostBidAdUnitManager(PostBidConfig::FromChain(built ? &chain : nullptr));
    }
    static std::vector<std::string> Ids(const PostBidAdUnitManager& manager) {
        std::vector<std::string> ids;
        for (const PostBidAdUnitState& unit : manager.Config().Units) ids.push_back(unit.Id);
        return ids;
    }
};

/// A plain first unit and a second one whose multiplier moves between 0.8 and 2 by quarters.
constexpr std::string_view kDynamic = R"({ "enabled": true, "persist_dynamic_multiplier": true,
    "adunit_a": { "enabled": true, "multiplier": 1, "max_retry": 2, "order": 0 },
    "adunit_b": { "enabled": true, "multiplier": 1.5, "max_retry": 1, "order": 1, "min_multiplier": 0.8,
                  "max_multiplier": 2.0, "step_up": 0.25, "step_down": 0.25 } })";

TEST_F(PostBidTest, AChainTakesItsEnabledSlotsWithIdsInAStableOrderAndSettlesEachUnitsBudgets) {
    const PostBidAdUnitManager manager = Build(R"({ "enabled": true, "disable_unit_after_consecutive_fail_cycles": true,
        "adunit_a": { "enabled": true, "order": 5, "max_retry": 0, "max_consecutive_fail_cycles": 2 },
        "adunit_b": { "enabled": true, "order": 1, "max_retry": -3, "max_consecutive_fail_cycles": 2,
                      "min_multiplier": 1, "max_multiplier": 2, "step_up": 0.1, "step_down": 0.1 },
        "adunit_c": { "enabled": true, "order": 1, "max_retry": 4, "max_consecutive_fail_cycles": 3,
                      "multiplier": -1 } })");
    // Slots b and c share order 1 and stay in slot order, while a comes last with 5.
    EXPECT_THAT(Ids(manager), testing::ElementsAre("b", "c", "a"));
    // By that order units[0] is slot b, units[1] is c and units[2] is a.
    const auto& units = manager.Config().Units;
    // A negative retry count, here -3, comes out as unlimited.
    EXPECT_EQ(units[0].MaxRetryCount, PostBidAdUnitManager::UnlimitedRetries);
    EXPECT_EQ(units[2].MaxRetryCount, 1) << "no retries configured still gives one";
    EXPECT_EQ(units[1].MaxRetryCount, 4);
    // The first unit never moves its floor nor is switched off, whatever its slot says.
    EXPECT_FALSE(units[0].DynamicMultiplierEnabled);
    EXPECT_EQ(units[0].MaxConsecutiveFailCycles, PostBidAdUnitManager::UnlimitedConsecutiveFailCycles);
    EXPECT_EQ(units[1].MaxConsecutiveFailCycles, 3);
    EXPECT_EQ(units[1].FloorMultiplier, 0) << "a multiplier below nought is none";
    // The name is built from the slot and not from the position: a is third in line and keeps its
    // own suffix.
    EXPECT_EQ(units[2].PostbidAdUnitName, "postbid_interstitial_adunit_a");

    // A slot without an id, a switched-off slot or section, and unreadable text give no unit.
    EXPECT_THAT(Ids(Build(kDynamic, "")), testing::ElementsAre("a", "b"));
    EXPECT_FALSE(Build(R"({ "enabled": true, "adunit_a": { "enabled": false } })").Config().IsFlowActive());
    EXPECT_FALSE(Build(R"({ "enabled": false, "adunit_a": { "enabled": true } })").Config().IsFlowActive());
    EXPECT_FALSE(Build("").Config().IsFlowActive());
    EXPECT_FALSE(Build("{ not json").Config().IsFlowActive());
    log.TakeWarnings();
}

TEST_F(PostBidTest, AFloorIsTheMultiplierToFourPlacesTimesThePreviousPriceWithTwoDecimals) {
    PostBidAdUnitManager manager = Build(R"({ "enabled": true, "adunit_a": { "enabled": true },
        "adunit_b": { "enabled": true, "multiplier": 1.23456 } })");
    PostBidAdUnitState* first = manager.GetUnit("a");
    PostBidAdUnitState* second = manager.GetUnit("b");
    EXPECT_FALSE(manager.TryGetFloorPrice(second)) << "nothing to measure by before the first unit has loaded";
    // Gives b something to measure by: 1.23456 is rounded to 1.2346, and times 2 that is 2.4692,
    // written as "2.47".
    manager.UpdateLastEcpm(first, 2);
    EXPECT_EQ(manager.TryGetFloorPrice(second), "2.47");
    // No unit comes before the first, so it has no floor even after it has a price.
    EXPECT_FALSE(manager.TryGetFloorPrice(first));

    std::vector<std::string> applied, loaded;
    manager.OnApplyFloorPrice = [&](const std::string& id, const std::string& name, const std::string& price) {
        applied.push_back(fmt::format("{} {} {}", id, name, price));
    };
    const auto load = [&](const std::string& id) { loaded.push_back(id); };
    // Unit a loads without a floor being applied, while b has its price applied. Both loads go
    // ahead.
    manager.LoadWithEcpmFloor("a", load, "uF1Za");
    manager.LoadWithEcpmFloor("b", load, "uF1Za");
    EXPECT_THAT(applied, testing::ElementsAre("b uF1Za 2.47"));
    EXPECT_THAT(loaded, testing::ElementsAre("a", "b"));
    // The load notes the rounded multiplier it used, not the configured 1.23456.
    EXPECT_DOUBLE_EQ(second->LastLoadFloorMultiplier, 1.2346);

    // 0.5 is below the first unit's own last price of 2 and still valid, since a unit is compared
    // with the one before it.
    EXPECT_TRUE(manager.IsEcpmValid(first, 0.5));
    EXPECT_FALSE(manager.IsEcpmValid(second, 2)) << "a price must beat the one before it";
    EXPECT_TRUE(manager.IsEcpmValid(second, 2.5));
    // Either value would spoil the floors worked out from this price, so both are turned away and
    // 2 stays.
    manager.UpdateLastEcpm(first, std::numeric_limits<double>::infinity());
    manager.UpdateLastEcpm(first, -1);
    EXPECT_EQ(first->LastECPM, 2) << "an unreal price changes nothing";
}

TEST_F(PostBidTest, ADynamicUnitStepsDownOnAFailedLoadAndUpOnAFillWithinItsBoundsAndRemembersWhereItIs) {
    PostBidAdUnitManager manager = Build(kDynamic);
    PostBidAdUnitState* second = manager.GetUnit("b");
    ASSERT_TRUE(second->DynamicMultiplierEnabled);
    // Each failure lowers the floor and tries again at once, until the floor is at its least.
    const std::vector<double> expected = {1.25, 1.0, 0.8};
    // From 1.5 the steps of 0.25 give 1.25 and 1.0; the third would give 0.75 and is held at 0.8.
    for (const double multiplier : expected) {
        // The question itself takes the step down, so it must be asked once for a failure and
        // before the multiplier is read.
        EXPECT_TRUE(manager.HasRetryAttemptsLeft(second));
        EXPECT_DOUBLE_EQ(second->FloorMultiplier, multiplier);
    }
    EXPECT_EQ(StorageService::Get().ReadText(kStoredB), "0.8");
    // At the least, the plain budget of one retry holds.
    EXPECT_TRUE(manager.HasRetryAttemptsLeft(second));
    EXPECT_FALSE(manager.HasRetryAttemptsLeft(second));
    EXPECT_DOUBLE_EQ(second->FloorMultiplier, 0.8);
    // Five fills climb through 1.05, 1.3, 1.55 and 1.8 to the limit of 2, and the sixth shows that
    // it holds there.
    for (int fill = 0; fill < 6; ++fill) manager.UpdateLastEcpm(second, 3);
    EXPECT_DOUBLE_EQ(second->FloorMultiplier, 2.0) << "held at the most";
    EXPECT_EQ(StorageService::Get().ReadText(kStoredB), "2");

    // The first unit never runs out.
    PostBidAdUnitState* first = manager.GetUnit("a");
    // Slot a is configured with two retries, yet the fifth question still gets a yes.
    for (int retry = 0; retry < 5; ++retry) EXPECT_TRUE(manager.HasRetryAttemptsLeft(first));

    // A new run starts where the last one left off.
    EXPECT_DOUBLE_EQ(Build(kDynamic).GetUnit("b")->FloorMultiplier, 2.0);
}

TEST_F(PostBidTest, AStoredMultiplierOutsideTheBoundsOrUnreadableIsClearedAndTheConfiguredOneIsUsed) {
    // The configured 2.5 lies above the maximum, so falling back to it shows up as 2.0.
    constexpr std::string_view kNarrow = R"({ "enabled": true, "persist_dynamic_multiplier": true,
        "adunit_a": { "enabled": true }, "adunit_b": { "enabled": true, "multiplier": 2.5, "min_multiplier": 0.8,
        "max_multiplier": 2.0, "step_up": 0.1, "step_down": 0.1 } })";
    // 0.5 is a number below the minimum, and the others give no usable number. A nan compares
    // false with both bounds, so checks for too low or too high alone would let it through.
    for (const std::string_view stored : {"0.5", "abc", "1,5", "nan"}) {
        SCOPED_TRACE(stored);
        // Written anew for each case, because building the manager clears a value it rejects.
        StorageService::Get().WriteText(kStoredB, stored);
        EXPECT_DOUBLE_EQ(Build(kNarrow).GetUnit("b")->FloorMultiplier, 2.0) << "the configured one, clamped";
        EXPECT_EQ(StorageService::Get().ReadText(kStoredB), "");
    }
    // Blanks around the number are accepted, and a valid value is rounded to four places like a
    // configured one.
    StorageService::Get().WriteText(kStoredB, " 1.23456 ");
    EXPECT_DOUBLE_EQ(Build(kNarrow).GetUnit("b")->FloorMultiplier, 1.2346);
    // The format and the slot letter are kept from the unit's name, so that units do not share a
    // file; an empty name gives an empty file name.
    EXPECT_EQ(PostBidAdUnitManager::GetDynamicFloorMultiplierFileName("postbid_rewarded_adunit_c"),
              "postbid_dynamic_multiplier_rewarded_c");
    EXPECT_EQ(PostBidAdUnitManager::GetDynamicFloorMultiplierFileName(""), "");
    log.TakeInfos();
}

TEST_F(PostBidTest, ThoseThatWaitForTheNextCycleLowerTheFloorAndGiveUpAtOnce) {
    std::string section(kDynamic);
    // Position 1 is just behind the opening brace, so the new key belongs to the section and not
    // to a slot.
    section.insert(1, R"( "fail_apply_next_cycle": true, )");
    PostBidAdUnitManager manager = Build(section);
    PostBidAdUnitState* second = manager.GetUnit("b");
    // A single call lowers the floor from 1.5 to 1.25 and also refuses the retry.
    EXPECT_FALSE(manager.HasRetryAttemptsLeft(second));
    EXPECT_DOUBLE_EQ(second->FloorMultiplier, 1.25);

    section.insert(1, R"( "mid_mult_retries": true, )");
    // The first manager has stored its 1.25. Left there, it would be the starting point of the
    // next one, in place of the configured 1.5.
    StorageService::Get().DeleteFile(kStoredB);
    PostBidAdUnitManager withRetries = Build(section);
    // The pointer still refers to a unit of the first manager and has to be fetched again from the
    // new one.
    second = withRetries.GetUnit("b");
    EXPECT_TRUE(withRetries.HasRetryAttemptsLeft(second)) << "its retry first, at the same floor";
    EXPECT_DOUBLE_EQ(second->FloorMultiplier, 1.5);
    EXPECT_FALSE(withRetries.HasRetryAttemptsLeft(second));
    EXPECT_DOUBLE_EQ(second->FloorMultiplier, 1.25) << "then lower, for the next cycle";
}

TEST_F(PostBidTest, AUnitThatFailsCycleAfterCycleIsSwitchedOffUntilItFillsAndReadyScansStartAtTheCycle) {
    PostBidAdUnitManager manager = Build(R"({ "enabled": true, "disable_unit_after_consecutive_fail_cycles": true,
        "adunit_a": { "enabled": true }, "adunit_b": { "enabled": true, "max_consecutive_fail_cycles": 2 },
        "adunit_c": { "enabled": true, "max_consecutive_fail_cycles": 2 } })");
    PostBidAdUnitState* first = manager.GetUnit("a");
    PostBidAdUnitState* second = manager.GetUnit("b");
    manager.AddConsecutiveFailCycle(first);
    EXPECT_FALSE(manager.IsUnitDisabledDueToConsecutiveFails(first));
    // The limit is two failed cycles in a row, so the first leaves the unit on and the second
    // switches it off.
    manager.AddConsecutiveFailCycle(second);
    EXPECT_FALSE(manager.IsUnitDisabledDueToConsecutiveFails(second));
    manager.AddConsecutiveFailCycle(second);
    EXPECT_TRUE(manager.IsUnitDisabledDueToConsecutiveFails(second));
    // A fill wipes out the failed cycles and brings the unit back.
    manager.UpdateLastEcpm(second, 5);
    EXPECT_FALSE(manager.IsUnitDisabledDueToConsecutiveFails(second));

    std::set<std::string> ready = {"a", "b"};
    // Holds the set by reference, so it answers from what ready contains when it is called.
    const auto isReady = [&](const std::string& id) { return ready.contains(id); };
    // Both a and b are ready, and the one further along the chain wins.
    EXPECT_EQ(manager.GetHighestPriorityReadyUnit(isReady)->Id, "b");
    // The priority scan now begins at c, which leaves out a and b. GetAnyReadyUnit takes no notice
    // of the start and still finds b.
    manager.SetCycleStartUnit("c");
    EXPECT_EQ(manager.GetFirstUnit()->Id, "c");
    EXPECT_EQ(manager.GetHighestPriorityReadyUnit(isReady), nullptr) << "nothing ready from the cycle's start";
    EXPECT_EQ(manager.GetAnyReadyUnit(isReady)->Id, "b");
    // An empty callback is allowed and counts as nothing being ready.
    EXPECT_EQ(manager.GetAnyReadyUnit({}), nullptr);
    EXPECT_EQ(manager.GetNextUnit(manager.GetUnit("c")), nullptr);
    EXPECT_EQ(manager.GetPreviousUnit(first), nullptr);
    // IsFirstUnit goes by the configured order, so a is still first here although GetFirstUnit
    // returns the cycle's start, c.
    EXPECT_TRUE(manager.IsFirstUnit("a"));
}

}  // namespace
}  // namespace zarv
