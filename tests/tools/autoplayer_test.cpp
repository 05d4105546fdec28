/*
 * Sets the autoplayer and its idle clock against known waits. The first test plays in water with
 * nothing to do, so the time limit, the stall limit and the idle record can be checked by the
 * clock. The second feeds IdleClock made-up seconds and wallet changes, without an autoplayer.
 */
#include "driver/autoplayer/autoplayer.h"

#include "engine/core/errors.h"
#include "game/economy/wallet/economy_manager.h"
#include "support/player_test.h"

namespace zarv {
namespace {

using AutoplayerTest = PlayerTest;

TEST_F(AutoplayerTest, InEmptyWaterItPlaysOutItsTimeAndGivesUpAfterTenMinutes) {
    StartInLagoon();
    Autoplayer player(*game);
    // Play checks its limit only between two acts, so the last act may run past five seconds;
    // hence the tolerance of one.
    const Autoplayer::Outcome outcome = player.Play(5, Autoplayer::LevelReached(2));
    EXPECT_FALSE(outcome.reached);
    EXPECT_NEAR(outcome.playedSeconds, 5, 1);
    EXPECT_NEAR(player.LongestIdle().seconds, 5, 1);
    EXPECT_EQ(player.LongestIdle().deed, "finding something to do");

    // The limit of 700 lies beyond the 600 seconds of a stall, so the exception comes before the
    // time is up.
    EXPECT_THAT([&] { player.Play(700); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("ten minutes of finding something to do")));
    EXPECT_THROW(Autoplayer::QuestCompleted("Laundry"), ArgumentError);
}

// Energy comes back on its own; bones earned, bones spent and a level are each a step forward.
TEST_F(AutoplayerTest, ItsIdleClockCountsOnlyWhatThePlayerDoes) {
    StartInLagoon();
    IdleClock clock;
    clock.Begin(100);
    EXPECT_FALSE(clock.Look(110, "waiting"));
    EconomyManager::IncreaseCurrency(CurrencyType::c_energy, 1, "test");
    EXPECT_FALSE(clock.Look(130, "waiting"));
    EconomyManager::IncreaseCurrency(CurrencyType::c_fishbone, 10, "test");
    EXPECT_TRUE(clock.Look(140, "selling"));
    // The stretch runs from 100 to 140: 30 seconds of waiting, then 10 of selling.
    EXPECT_EQ(clock.Longest().seconds, 40);
    EXPECT_EQ(clock.Longest().deed, "waiting") << "what most of the stretch went to";

    EXPECT_FALSE(clock.Look(150, "shopping"));
    EconomyManager::DecreaseCurrency(CurrencyType::c_fishbone, 5, "test");
    EXPECT_TRUE(clock.Look(160, "shopping"));
    EXPECT_EQ(clock.Longest().seconds, 40) << "a shorter stretch leaves the longest";

    // A new Begin leaves out the gap since 160, so the stretch is 90 seconds and not 930.
    clock.Begin(1000);
    clock.End(1090);
    EXPECT_EQ(clock.Longest().seconds, 90) << "the stretch that play ends in counts";
    EXPECT_EQ(clock.Longest().endedAt, 1090);
}

}  // namespace
}  // namespace zarv
