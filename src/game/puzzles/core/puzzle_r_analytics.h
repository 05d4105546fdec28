#pragma once

#include "game/puzzles/pieces/puzzle_piece.h"

namespace zarv {

/// The puzzles' reports to the publisher. Each carries the player's level and is dropped while sending is off.
struct PuzzleRAnalytics {
    static void PuzzlePieceSpawned(PuzzlePieceType piece, int index);
    static void PuzzlePieceAttached(PuzzlePieceType piece);
    static void PuzzlePiecePlaced(PuzzlePieceType piece, int slotOrder);
    static void PuzzleStarted(Puzzles puzzle);
    static void PuzzleCompleted(Puzzles puzzle);
};

}  // namespace zarv
