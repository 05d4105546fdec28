#pragma once

#include <utility>

#include "engine/physics/collider.h"
#include "game/composite/scene/runners.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_puzzle.h"
#include "game/puzzles/pieces/puzzle_piece.h"
#include "game/puzzles/pieces/puzzle_spawner_config.h"

namespace zarv {

class PuzzlePieceSlotController;

/// A seat on a board. Its transform is where the piece comes to rest.
class PuzzlePieceSlotData : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("puzzlePieceType", puzzlePieceType)("pieceSlotOrder", pieceSlotOrder);
    }

    PuzzlePieceType puzzlePieceType{};
    int pieceSlotOrder = 0;
};

/// The board's trigger volume. A matching piece that enters is seated, or handed to the runner when there is one.
class PuzzlePieceSlotTrigger : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("runner", runner); }
    void OnTriggerEnter(Collider& other) override;

    void Init(PuzzlePieceSlotController& board) { _puzzlePieceSlotController = board; }
    /// The last piece handed to the runner.
    IPuzzlePiece* PuzzlePiece() const { return puzzlePiece.Get(); }

private:
    Ref<RunnerManual> runner;
    Ref<PuzzlePieceSlotController> _puzzlePieceSlotController;
    Ref<IPuzzlePiece> puzzlePiece;
};

/// The slot board of one puzzle. It puts back the pieces already seated, once, and afterwards only answers its
/// trigger; the puzzle does the counting.
class PuzzlePieceSlotController : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataPuzzle& repository);

    /// The first seat for that piece type and slot order.
    std::pair<bool, Ref<Transform>> CheckIfPuzzlePiece(PuzzlePieceType type, int slotIndex) const;
    int CurrentSlotIndex() const { return currentSlotIndex; }

protected:
    virtual void Init() { FillSlots(); }
    virtual void FillSlots();
    /// Sets how many seated pieces to put back.
    virtual void GetData() = 0;

    Ref<PuzzlePieceSlotTrigger> _puzzlePieceSlotTrigger;
    std::vector<Ref<PuzzlePieceSlotData>> _puzzlePieceSlots;
    Asset<PuzzleSpawnerConfigSO> config;
    int currentSlotIndex = 0;
    Ref<RDataPuzzle> dataPuzzle;
};

class BottlePuzzlePieceSlotController final : public PuzzlePieceSlotController {
    void GetData() override { currentSlotIndex = dataPuzzle->GetBottlePuzzleRData().droppedPieceCount; }
};

class EnergyPuzzlePieceSlotController final : public PuzzlePieceSlotController {
    void GetData() override { currentSlotIndex = dataPuzzle->GetEnergyPuzzleRData().droppedPieceCount; }
};

class ShellPuzzlePieceSlotController final : public PuzzlePieceSlotController {
    void GetData() override { currentSlotIndex = dataPuzzle->GetShellPuzzleRData().droppedPieceCount; }
};

class TravelPuzzlePieceSlotController final : public PuzzlePieceSlotController {
    void GetData() override { currentSlotIndex = dataPuzzle->GetTravelPuzzleRData().droppedPieceCount; }
};

class PhysicalPuzzlePieceSlotController final : public PuzzlePieceSlotController {
    void GetData() override { currentSlotIndex = dataPuzzle->GetPhysicalPuzzleRData().droppedPieceCount; }
};

}  // namespace zarv
