#pragma once

#include "engine/core/event.h"
#include "game/vocabulary/puzzle.h"

namespace zarv {

class IBreakableQuestItem;

/// What the puzzles tell the rest of the game.
struct PuzzleBusSystem {
    static inline Event<Puzzles> OnPuzzlePieceCarrying;
    /// With the index of the slot that takes the piece.
    static inline Event<Puzzles, int> OnPuzzlePieceDropping;
    static inline Event<Puzzles, PuzzleState> OnPuzzleStateChanged;
    /// A piece has been seated, with the state that its puzzle is in and the piece's slot order.
    static inline Event<Puzzles, PuzzleState, int> OnPuzzlePieceDropped;
    /// A bottle of the breakable chest's quest has been cracked.
    static inline Event<IBreakableQuestItem*> OnPuzzlePieceCracked;
};

}  // namespace zarv
