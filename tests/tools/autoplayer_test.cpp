#include "driver/autoplayer/autoplayer.h"

#include "engine/core/errors.h"
#include "support/player_test.h"

namespace zarv {
namespace {

using AutoplayerTest = PlayerTest;

TEST_F(AutoplayerTest, InEmptyWaterItPlaysOutItsTimeAndGivesUpAfterTenMinutes) {
    StartInLagoon();
    Autoplayer player(*game);
    const Autoplayer::Outcome outcome = player.Play(5, Autoplayer::LevelReached(2));
    EXPECT_FALSE(outcome.reached);
    EXPECT_NEAR(outcome.playedSeconds, 5, 1);

    EXPECT_THAT([&] { player.Play(700); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("ten minutes of finding something to do")));
    EXPECT_THROW(Autoplayer::QuestCompleted("Laundry"), ArgumentError);
}

}  // namespace
}  // namespace zarv
