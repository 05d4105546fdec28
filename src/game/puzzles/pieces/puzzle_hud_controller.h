#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/buildings/frame/interactable_base.h"
#include "game/composite/scene/runners.h"
#include "game/puzzles/pieces/puzzle_spawner_config.h"

namespace zarv {

/// A puzzle's picture: one filled and one empty image per slot.
struct PuzzlePieceUI {
    Puzzles type{};
    std::string title;
    std::string description;
    std::vector<Sprite> puzzlePieceSprites;
    std::vector<Sprite> puzzlePieceEmptySprites;

    void Describe(Fields& fields);
};

struct PuzzlePieceCollectionUISO {
    std::vector<PuzzlePieceUI> puzzlePieceUIList;

    void Describe(Fields& fields) { fields("puzzlePieceUIList", puzzlePieceUIList); }
    /// Null for a kind without a picture.
    const PuzzlePieceUI* GetPuzzlePieceUI(Puzzles kind) const;
};

/// The cells of a puzzle's picture, in slot order. A cell is half clear until its piece is seated.
class UIPuzzleGrid : public RBehaviour {
public:
    static constexpr float kEmptyAlpha = 0.5f;

    void Describe(Fields& fields) override { fields("puzzleParts", _puzzleParts); }

    void SetPuzzleParts(const std::vector<Sprite>& empty, const std::vector<Sprite>& filled, int droppedCount);
    /// Fills the cell of that slot order.
    void SetNextPuzzlePart(int slot);

private:
    std::vector<Ref<Image>> _puzzleParts;
    std::vector<Sprite> _puzzlePartLast;
};

/// What a puzzle's screen shows: its picture, title and description, and the claim button once it is complete.
class PuzzleHUDSettings : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    void Init(Puzzles kind, PuzzleState state, int droppedCount);
    /// The claim: announces `Claimed` and plays the claim sequence, which pays. The button goes dead at once, so a
    /// second tap pays nothing.
    void OnCompleteClick();
    void ToggleInteractable(bool interactable);
    bool IsClaimable() const { return _completeButton && _completeButton->Interactable(); }

private:
    void OnPieceDropped(Puzzles kind, PuzzleState state, int slot);
    void OnStateChanged(Puzzles kind, PuzzleState state);

    Asset<PuzzleSpawnerConfigSO> spawnerConfig;
    Asset<PuzzlePieceCollectionUISO> puzzlePieceCollectionUISO;
    Ref<UIPuzzleGrid> puzzleGrid;
    Ref<Text> _puzzleTitleText;
    Ref<Text> _puzzleDescriptionText;
    Ref<Button> _completeButton;
    Ref<RunnerManual> _completeComposite;
    Ref<Button> cheatButton;
    /// This kind's pictures and words in the collection, which outlives the screen.
    const PuzzlePieceUI* _pieceUI = nullptr;
    Puzzles _puzzleType{};
    bool claimed = false;
};

/// A puzzle's screen: a view over the board while the player is near, and a full view opened by its buttons.
class PuzzleHUDControllerBase : public InteractableBase {
public:
    void Describe(Fields& fields) override;
    void DescribeOperations(Operations& operations) override;

    void Init(Puzzles kind, PuzzleState state, int droppedCount, int maxIndex);
    void Show() override;
    void Hide() override;
    void OpenSpace();
    void CloseSpace();

private:
    Ref<PuzzleHUDSettings> _hudSettings;
    Ref<UiView> _worldView;
    Ref<UiView> _spaceView;
};

}  // namespace zarv
