#pragma once

#include "engine/core/event.h"
#include "game/vocabulary/puzzle.h"

namespace zarv {

/// What the puzzles tell the rest of the game.
struct PuzzleBusSystem {
    static inline Event<Puzzles> OnPuzzlePieceCarrying;
    /// With the index of the slot that takes the piece.
    static inline Event<Puzzles, int> OnPuzzlePieceDropping;
    static inline Event<Puzzles, PuzzleState> OnPuzzleStateChanged;
};

}  // namespace zarv
