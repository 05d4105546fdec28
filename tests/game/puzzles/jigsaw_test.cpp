/*
 * Runs the shell puzzle in the whole game, from a piece lying in the world, through a tentacle
 * that carries it, to its slot on the board and the claim of the prize. StartAt writes a save and
 * starts the game; the helpers then move the player by events and find pieces, carrier and puzzle
 * in the scenes afresh on each call. Steps that take an uncertain time are polled with RunUntil
 * under a limit in seconds. Objects found before a Restart are not used after it.
 */
#include "game/app/bridges/puzzle_bus.h"
#include "game/app/events/r_event_handler.h"
#include "game/app/state/game_system.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/player/controller/player_event_bus.h"
#include "game/player/tentacles/tentacle_controller.h"
#include "game/puzzles/core/puzzle.h"
#include "game/puzzles/pieces/puzzle_carrying.h"
#include "game/puzzles/pieces/puzzle_piece_base.h"
#include "game/puzzles/pieces/puzzle_slots.h"
#include "game/puzzles/pieces/puzzle_spawner.h"
#include "support/player_test.h"

namespace zarv {
namespace {

/// The garden's shell jigsaw, which opens at level 2 and pays 600 fishbones.
class JigsawTest : public PlayerTest {
protected:
    static constexpr double kPrize = 600;
    // Enough to lift a player from the lowest level past the one where the puzzle opens.
    static constexpr float kPlentyOfExperience = 1e5f;

    /// `level` counts from 0; `puzzle` is the shell puzzle's saved record, if any.
    void StartAt(int level, const std::string& puzzle = "") {
        // The fragment brings its own leading comma, so that with no record the save is still
        // valid JSON. The doubled braces below are fmt's escape for single ones: level 1 gives
        // "Player": {"Level": {"level": 1}}, which is the second level and so the first with the
        // puzzle open.
        const std::string saved = puzzle.empty() ? "" : fmt::format(R"(, "ShellPuzzle": {})", puzzle);
        dataFolder.Write("storage.json", fmt::format(R"({{"Tutorial": {{"IsFinished": true, "IsEventSent": true}},
                                                        "Player": {{"Level": {{"level": {}}}}}{}}})",
                                                     level, saved));
        Start();
        // Added before the wait, so that states announced during the first second are recorded
        // too.
        PuzzleBusSystem::OnPuzzleStateChanged.Add(&Player(), [this](Puzzles kind, PuzzleState state) {
            if (kind == Puzzles::ShellPuzzle) announced.push_back(state);
        });
        Wait(1);
    }

    static ShellPuzzle& Puzzle() { return *FindInScenes<ShellPuzzle>(); }
    // The puzzle's parent object: its position is where the player swims to deliver a piece, and
    // the claim screen is found among its children.
    static Object& Site() { return Puzzle().GetTransform().Parent()->GetObject(); }

    /// The shell pieces that lie in the world or on the board, by state.
    static std::vector<PuzzlePieceJigsaw*> Pieces(PuzzlePieceState state) {
        std::vector<PuzzlePieceJigsaw*> found;
        for (PuzzlePieceJigsaw* piece : FindAllInScenes<PuzzlePieceJigsaw>()) {
            // Other puzzles may have jigsaw pieces in the scenes as well, so the type is checked
            // along with the state.
            if (piece->GetPuzzleType() == Puzzles::ShellPuzzle && piece->GetPuzzlePieceState() == state)
                found.push_back(piece);
        }
        return found;
    }

    // Raises the navigation event instead of steering, then gives the game half a second to react
    // to the new place.
    void SwimTo(Vec3 place) {
        PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(place);
        Wait(0.5);
    }

    // Gives the first controller that holds a piece, or null when none does, so callers check it
    // before use.
    static TentaclePuzzleController* Carrier() {
        for (TentaclePuzzleController* controller : FindAllInScenes<TentaclePuzzleController>()) {
            if (controller->IsCarryingPiece()) return controller;
        }
        return nullptr;
    }

    /// Swims to the waiting piece, and waits until a tentacle has it in hand.
    PuzzlePieceJigsaw& TakeWaitingPiece() {
        const std::vector<PuzzlePieceJigsaw*> waiting = Pieces(PuzzlePieceState::Wait);
        // ASSERT cannot be used in a function that returns a value. If the list is empty, at(0)
        // throws and ends the test instead of reading past the end.
        EXPECT_EQ(waiting.size(), 1u);
        PuzzlePieceJigsaw& piece = *waiting.at(0);
        SwimTo(Flat(piece.GetTransform().Position()));
        EXPECT_TRUE(game->RunUntil([&] { return piece.GetPuzzlePieceState() == PuzzlePieceState::Carry; }, 5));
        return piece;
    }

    /// Swims up to the board with whatever is carried.
    void SwimToBoard() { SwimTo(Site().GetTransform().Position()); }

    // The shell puzzle's states in the order they were announced, filled by the handler that
    // StartAt adds.
    std::vector<PuzzleState> announced;
};

TEST_F(JigsawTest, APieceIsCarriedByATentacleToItsSlotAndTheNextComesAfterTheInterval) {
    StartAt(1);
    EXPECT_EQ(Puzzle().State(), PuzzleState::InProgress);
    EXPECT_TRUE(Analytics("puzzle_started").empty()) << "the start-up path plays no opening";
    ASSERT_EQ(Pieces(PuzzlePieceState::Wait).size(), 1u);
    EXPECT_EQ(Pieces(PuzzlePieceState::Wait)[0]->GetPuzzlePieceSlotOrder(), 0);

    PuzzlePieceJigsaw& piece = TakeWaitingPiece();
    // Kept from before the drop, because Carrier() finds nobody once the piece is let go.
    TentaclePuzzleController* carrier = Carrier();
    ASSERT_NE(carrier, nullptr);
    EXPECT_FALSE(Analytics("puzzle_piece_attached").empty());
    SwimToBoard();
    ASSERT_TRUE(game->RunUntil([&] { return Puzzle().DroppedPieceCount() == 1; }, 5));
    EXPECT_EQ(piece.GetPuzzlePieceState(), PuzzlePieceState::Dropped);
    EXPECT_TRUE(game->RunUntil([&] { return !carrier->IsCarryingPiece(); }, 3)) << "the tentacle lets go";
    EXPECT_TRUE(Pieces(PuzzlePieceState::Wait).empty());

    // The garden's interval is 45 s, served in steps of ten.
    Wait(40);
    EXPECT_TRUE(Pieces(PuzzlePieceState::Wait).empty());
    // In steps of ten, 45 s are used up at the fifth step, after 50 s; the 40 s above and these 12
    // reach 52.
    EXPECT_TRUE(game->RunUntil([] { return Pieces(PuzzlePieceState::Wait).size() == 1; }, 12));
    EXPECT_EQ(Pieces(PuzzlePieceState::Wait)[0]->GetPuzzlePieceSlotOrder(), 1);
}

TEST_F(JigsawTest, ACarriedPieceComesBackAfterARestartAndTheBoardKeepsWhatIsSeated) {
    StartAt(1);
    TakeWaitingPiece();
    SwimToBoard();
    ASSERT_TRUE(game->RunUntil([&] { return Puzzle().DroppedPieceCount() == 1; }, 5));
    // The limit of 60 s leaves room for the whole interval before the second piece.
    ASSERT_TRUE(game->RunUntil([] { return Pieces(PuzzlePieceState::Wait).size() == 1; }, 60));
    // The second piece, slot order 1, is in hand when the game restarts, while the first is
    // already seated.
    TakeWaitingPiece();

    Restart();
    Wait(1);
    EXPECT_EQ(Puzzle().DroppedPieceCount(), 1);
    ASSERT_EQ(Pieces(PuzzlePieceState::Dropped).size(), 1u);
    EXPECT_EQ(Pieces(PuzzlePieceState::Dropped)[0]->GetPuzzlePieceSlotOrder(), 0);
    // The piece that was out is laid out again where it first lay, which is where the creature still is: a tentacle
    // may have it again already.
    std::vector<PuzzlePieceJigsaw*> out = Pieces(PuzzlePieceState::Wait);
    // Both states are put together, so the check holds whether or not a tentacle was quicker, and
    // still fails if the piece came back twice.
    for (PuzzlePieceJigsaw* carried : Pieces(PuzzlePieceState::Carry)) out.push_back(carried);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->GetPuzzlePieceSlotOrder(), 1);
}

TEST_F(JigsawTest, APieceCarriedIntoADeathStaysWithTheCreatureThroughTheRespawnAndIsSeated) {
    StartAt(1);
    PuzzlePieceJigsaw& piece = TakeWaitingPiece();
    // The Ref tells whether the piece still exists. It is tested before `piece` is used again,
    // since the plain reference would dangle if the respawn had destroyed the object.
    const Ref<Component> held = piece;
    REventHandler::PlayerActions::OnDamagePlayer.Invoke(1e6f, EnemyType::Piranha, false);
    ASSERT_TRUE(game->RunUntil([] { return *GameSystem::currentState == GameState::Fail; }, 5));
    Wait(1);
    Press("Respawn");
    Wait(1);
    ASSERT_EQ(*GameSystem::currentState, GameState::Running);
    ASSERT_TRUE(held) << "the catch swims off, the piece does not";
    EXPECT_NE(piece.GetPuzzlePieceState(), PuzzlePieceState::Wait) << "it is not laid out again";
    EXPECT_EQ(Pieces(PuzzlePieceState::Wait).size(), 0u);

    SwimToBoard();
    ASSERT_TRUE(game->RunUntil([&] { return Puzzle().DroppedPieceCount() == 1; }, 5));
    EXPECT_EQ(piece.GetPuzzlePieceState(), PuzzlePieceState::Dropped);
}

TEST_F(JigsawTest, APieceDestroyedWhileATentacleReachesForItFreesTheTentacle) {
    StartAt(1);
    PuzzlePieceJigsaw& piece = TakeWaitingPiece();
    TentaclePuzzleController* carrier = Carrier();
    ASSERT_NE(carrier, nullptr);
    // The piece is already in the Carry state here, and `piece` is not touched after this call.
    piece.DestroyPuzzlePiece();
    EXPECT_TRUE(game->RunUntil([&] { return !carrier->IsCarryingPiece(); }, 3));
    // The carrying is recorded in two places, the puzzle controller and the tentacle's own state;
    // both must be cleared, or the tentacle would stay busy.
    for (TentacleController* tentacle : FindAllInScenes<TentacleController>())
        EXPECT_NE(tentacle->State(), TentacleState::Carry);
    EXPECT_EQ(Puzzle().DroppedPieceCount(), 0);
}

TEST_F(JigsawTest, APieceInOneTentacleIsNotTakenByAnother) {
    StartAt(1);
    PuzzlePieceJigsaw& piece = TakeWaitingPiece();
    TentaclePuzzleController* carrier = Carrier();
    ASSERT_NE(carrier, nullptr);
    for (TentaclePuzzleController* other : FindAllInScenes<TentaclePuzzleController>()) {
        if (other == carrier) continue;
        // The attach is started and not waited for, so the refusal must show at once. The second's
        // wait further down gives a wrongly started one time to reveal itself before the carrying
        // tentacles are counted.
        other->AttachToTentacle(Ref<Component>(piece)).Forget();
        EXPECT_FALSE(other->IsCarryingPiece());
    }
    for (PuzzleDetector* detector : FindAllInScenes<PuzzleDetector>()) EXPECT_FALSE(detector->PuzzleFound());
    Wait(1);
    int carrying = 0;
    for (TentacleController* tentacle : FindAllInScenes<TentacleController>())
        carrying += tentacle->State() == TentacleState::Carry ? 1 : 0;
    EXPECT_EQ(carrying, 1);
}

TEST_F(JigsawTest, AFinishedPuzzleKeepsItsStateWhenItsLevelIsReachedDuringPlay) {
    // Level 0 is one below the puzzle's opening, and the saved State 5 is the one read back as
    // Completed below.
    StartAt(0, R"({"State": 5, "DroppedPieceCount": 9})");
    EXPECT_TRUE(announced.empty()) << "not announced below its level";
    // Crosses the opening level during play, so the saved state must survive the opening and not
    // fall back to InProgress.
    ExperienceManager::Gain(kPlentyOfExperience, true);
    Wait(1);
    EXPECT_EQ(Puzzle().State(), PuzzleState::Completed);
    EXPECT_THAT(announced, testing::Contains(PuzzleState::Completed));
    EXPECT_THAT(announced, testing::Not(testing::Contains(PuzzleState::InProgress)));
    EXPECT_TRUE(Pieces(PuzzlePieceState::Wait).empty()) << "a finished puzzle lays out no piece";
}

TEST_F(JigsawTest, TheClaimPaysOnceHoweverOftenItIsTapped) {
    StartAt(1, R"({"State": 5, "DroppedPieceCount": 9})");
    // The record holds just a count, yet all nine pieces are back on the board.
    EXPECT_EQ(Pieces(PuzzlePieceState::Dropped).size(), 9u);
    // The balance is compared with this, so whatever the player starts with does not matter.
    const double before = EconomyManager::GetCurrencyAmount(CurrencyType::c_fishbone);
    // The screen may be inactive until Show, hence the wider search; the later lookups run after
    // it is shown and do without.
    auto& screen = Site().FindInChildren<PuzzleHUDSettings>(Search::IncludeInactive)->GetObject();
    screen.Require<UiView>().Show();
    Wait(1);
    Press("Claim");
    Wait(0.5);
    // The second tap calls the handler directly, so it arrives even if the button can no longer be
    // pressed. Paying twice would give 1200 more instead of 600.
    screen.FindInChildren<PuzzleHUDSettings>()->OnCompleteClick();
    Wait(1);
    EXPECT_EQ(EconomyManager::GetCurrencyAmount(CurrencyType::c_fishbone), before + kPrize);
    EXPECT_EQ(Puzzle().State(), PuzzleState::Claimed);
    EXPECT_FALSE(screen.FindInChildren<PuzzleHUDSettings>()->IsClaimable());

    // Both the claimed state and the paid balance must come back from the save, or the prize could
    // be claimed anew.
    Restart();
    Wait(1);
    EXPECT_EQ(Puzzle().State(), PuzzleState::Claimed);
    EXPECT_EQ(EconomyManager::GetCurrencyAmount(CurrencyType::c_fishbone), before + kPrize);
}

}  // namespace
}  // namespace zarv
