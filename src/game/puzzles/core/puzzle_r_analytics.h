#pragma once

#include "game/puzzles/pieces/puzzle_piece.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// The puzzles' reports to the publisher. Each carries the player's level and is dropped while sending is off.
struct PuzzleRAnalytics {
    static void PuzzlePieceSpawned(PuzzlePieceType piece, int index);
    static void PuzzlePieceAttached(PuzzlePieceType piece);
    static void PuzzlePiecePlaced(PuzzlePieceType piece, int slotOrder);
    static void PuzzleStarted(Puzzles puzzle);
    static void PuzzleCompleted(Puzzles puzzle);
    static void BreakableBottleCracked(CurrencyType currency);
    static void BreakableQuestDeposit(int need, int collected);
    static void BreakableQuestCompleted();
    static void BreakablePuzzleResetted(PuzzleState state, int collected);
    static void KeyPlaced();
    static void ChestOpened();
};

}  // namespace zarv
