#include <filesystem>
#include <iostream>

#include "driver/autoplayer/autoplayer.h"
#include "engine/scene/application.h"
#include "game/app/bridges/puzzle_bus.h"
#include "game/player/controller/player_controller.h"
#include "game/puzzles/breakable/breakable_items.h"
#include "game/puzzles/breakable/breakable_puzzle.h"
#include "support/journey.h"

namespace zarv {
namespace {

constexpr double kMinute = 60;
constexpr double kCycleSeconds = 60 * kMinute;

/// The autoplayer at the breakable chest, by touch alone, from the game that it saved at the Deep Sea's arrival.
class PlaythroughOfTheChest : public Journey {
protected:
    void StartFrom(const char* save) {
        namespace fs = std::filesystem;
        const fs::path project = fs::canonical(Application::ShippedContentFolder()).parent_path();
        fs::copy(project / "tests/journeys/sturdiness/saves" / save, dataFolder.Path(), fs::copy_options::recursive);
        Start();
        PuzzleBusSystem::OnPuzzleStateChanged.Add(
            FindInScenes<PlayerController>(), [this](Puzzles kind, PuzzleState state) {
                if (kind == Puzzles::BreakablePuzzle && state == PuzzleState::Claimed)
                    claimedAt.push_back(game->SecondsPlayed());
            });
    }

    static BreakablePuzzle& Chest() { return *FindInScenes<BreakablePuzzle>(); }
    static BreakablePuzzlePiece* Key() { return FindInScenes<BreakablePuzzlePiece>(); }

    std::vector<double> claimedAt;
};

/// It goes down to Ashfall Reach at level 7, cracks the bottles with the claws, hands in their coins, carries the key
/// and claims the chest; an hour away ends the cycle, and the next starts from nothing, without the last key, and is
/// claimed in its turn.
TEST_F(PlaythroughOfTheChest, TwoCyclesAreOpenedAndClaimedByTouch) {
    StartFrom("story");
    Autoplayer player(*game);
    const auto claims = [&](std::size_t count) { return [&, count] { return claimedAt.size() >= count; }; };
    ASSERT_TRUE(player.Play(60 * kMinute, claims(1)).reached) << player.LastDeed();
    ASSERT_TRUE(game->RunUntil([] { return Key() == nullptr; }, 3)) << "the claim takes the key away";

    game->Away(kCycleSeconds);
    ASSERT_TRUE(game->RunUntil([] { return Chest().CurrentPuzzleState() == PuzzleState::InQuest; }, 5));
    EXPECT_EQ(Key(), nullptr) << "the new cycle has no key until its quest is done";
    ASSERT_TRUE(player.Play(60 * kMinute, claims(2)).reached) << player.LastDeed();
    std::cout << fmt::format("the chest claimed at {:.1f} min and, after an hour away, at {:.1f} min played\n",
                             claimedAt[0] / kMinute, claimedAt[1] / kMinute);
}

}  // namespace
}  // namespace zarv
