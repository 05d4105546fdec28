#pragma once

#include "engine/core/event.h"
#include "engine/scene/transform.h"
#include "game/vocabulary/puzzle.h"

namespace zarv {

/// Values are fixed: boards and saves use them.
ZARV_ENUM(PuzzlePieceState, Null, Wait, Carry, Dropping, Dropped);
ZARV_ENUM(PuzzlePieceType, Null, EnergyPiece, ShellPiece, BottlePiece, CurrencyPiece, PhysicalPiece, TravelPiece);

/// A piece as carriers, boards, spawners and reports see it. It sits on a child of the piece's root, which is what a
/// tentacle holds and what `DestroyPuzzlePiece` removes.
class IPuzzlePiece {
public:
    virtual ~IPuzzlePiece() = default;

    /// Raised just before the piece's root goes.
    Event<> OnPieceDestroyed;

    virtual void Init(PuzzlePieceState state) = 0;
    /// Where a tentacle grips it.
    virtual Ref<Transform> Point() const = 0;
    virtual PuzzlePieceType GetPuzzlePieceType() const = 0;
    virtual Puzzles GetPuzzleType() const = 0;
    virtual PuzzlePieceState GetPuzzlePieceState() const = 0;
    /// Every change of state from outside goes through here, so that the state's look follows.
    virtual void SetPuzzlePieceState(PuzzlePieceState state) = 0;
    /// From 0, the slot of the board that takes it.
    virtual int GetPuzzlePieceSlotOrder() const = 0;
    /// Seats the piece in that slot.
    virtual void MoveToPuzzle(Transform& slot) = 0;
    virtual Transform& GetTransform() const = 0;
    virtual void DestroyPuzzlePiece() = 0;
};

}  // namespace zarv
