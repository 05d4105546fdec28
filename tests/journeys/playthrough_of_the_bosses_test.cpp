#include "driver/autoplayer/autoplayer.h"
#include "game/enemies/bosses/boss_hunt_manager.h"
#include "support/deep_sea_test.h"

namespace zarv {
namespace {

constexpr double kMinute = 60;

/// The autoplayer, brought down at the top level, takes on the Deep Sea's bosses by touch.
class PlaythroughOfTheBosses : public DeepSeaTest, public testing::WithParamInterface<std::uint64_t> {
protected:
    static int Hunts() { return BossHuntManager::GetData(BossHuntTypes::Brumaloth)->huntCount; }
    bool IsCrabBeaten() const {
        return std::ranges::any_of(Analytics("boss_killed"),
                                   [](const std::string& line) { return line.find("crabboss") != std::string::npos; });
    }
};

TEST_P(PlaythroughOfTheBosses, TwoHuntsAndTheCrabBossAreBeaten) {
    options.seed = GetParam();
    StartInTheDeepSea(15);
    const double start = game->SecondsPlayed();
    Autoplayer player(*game);
    const auto isDone = [&] { return Hunts() >= 2 && IsCrabBeaten(); };
    EXPECT_NO_THROW(EXPECT_TRUE(player.Play(60 * kMinute, isDone).reached) << player.LastDeed());
    std::cout << "seed " << GetParam() << ": " << Hunts() << " hunts and the crab boss "
              << (IsCrabBeaten() ? "beaten" : "not beaten") << " in " << (game->SecondsPlayed() - start) / kMinute
              << " min\n";
}

// A tuning that suits one seed by luck fails on another. The first seed runs in CI, named so that the sanitizer run,
// which leaves out the playthroughs, leaves it out too; the others run with the long suites; each is named by its seed.
INSTANTIATE_TEST_SUITE_P(Playthrough, PlaythroughOfTheBosses, testing::Values(1), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(LongPlaythrough, PlaythroughOfTheBosses, testing::Values(2, 3),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace zarv
