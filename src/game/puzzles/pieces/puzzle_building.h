#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "game/persistence/repositories/r_data_puzzle.h"
#include "game/puzzles/core/puzzle_remote.h"
#include "game/puzzles/pieces/puzzle_piece.h"

namespace zarv {

class BreakablePuzzle;
class PuzzleHUDControllerBase;

/// A piece of a puzzle's screen that sets itself up.
class UIPuzzleBase : public RBehaviour {
public:
    virtual void Initialize() {}
};

class UICompleteButton : public UIPuzzleBase {
public:
    void Describe(Fields& fields) override { fields("button", button); }

    void SetButtonActive() {
        if (button) button->SetInteractable(true);
    }

private:
    Ref<Button> button;
};

/// Scenery that stays dark until a puzzle gets under way, and then stays lit.
class PuzzleActivator : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("rendererParent", _rendererParent); }
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

    void Init();

private:
    void OnStateChanged(Puzzles kind, PuzzleState state);
    void SetShown(bool shown);

    Ref<Object> _rendererParent;
    std::vector<Ref<Renderer>> _renderers;
};

/// A building that counts the pieces a puzzle takes.
class IPuzzleBase {
public:
    virtual ~IPuzzleBase() = default;

    virtual void Initialize() = 0;
    virtual void DropPuzzlePiece(IPuzzlePiece& piece) = 0;
    virtual bool CheckPuzzleProgress() = 0;
    virtual void CompletePuzzle() = 0;
    virtual void ResetPuzzle() = 0;
};

class PuzzleBuildingBase : public RBehaviour, public IPuzzleBase {
public:
    void Describe(Fields& fields) override;

protected:
    Puzzles PuzzleType{};
    int currentPuzzlePieceCount = 0;
    int neededPuzzlePieceCount = 0;
};

/// The chest's building: its look comes up once the chest it stands over has started.
class CurrencyPuzzleBuilding : public PuzzleBuildingBase {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataPuzzle& repository);

    void Initialize() override;
    void DropPuzzlePiece(IPuzzlePiece& /*piece*/) override { ++currentPuzzlePieceCount; }
    bool CheckPuzzleProgress() override { return false; }
    void CompletePuzzle() override {}
    void ResetPuzzle() override {}

private:
    Task<> WaitForThePuzzle();
    void ShowGraphic();

    Ref<Object> graphic;
    Ref<PuzzleHUDControllerBase> hudController;
    Ref<BreakablePuzzle> _puzzle;
    BreakablePuzzleRemote _puzzleRemote;
    BreakablePuzzleRData _puzzleRData;
};

}  // namespace zarv
