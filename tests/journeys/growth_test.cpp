#include "driver/autoplayer/autoplayer.h"
#include "driver/live_counts.h"
#include "support/journey.h"

namespace zarv {
namespace {

using PlaythroughGrowth = Journey;

// Half an hour holds several hundred catches and dozens of sales, purchases and areas streamed in and out.
TEST_F(PlaythroughGrowth, PlayLeavesNoMoreAliveThanARestartDoes) {
    Start();
    Autoplayer(*game).Play(30 * 60);
    const LiveCounts played = LiveCounts::AtRest(*game);
    Restart();
    const LiveCounts fresh = LiveCounts::AtRest(*game);

    const LiveCounts leeway = LiveCounts::Leeway();
    EXPECT_LE(played.objects, fresh.objects + leeway.objects);
    EXPECT_LE(played.tasks, fresh.tasks + leeway.tasks);
    EXPECT_LE(played.tweens, fresh.tweens + leeway.tweens);
    EXPECT_LE(played.subscriptions, fresh.subscriptions + leeway.subscriptions);
}

}  // namespace
}  // namespace zarv
