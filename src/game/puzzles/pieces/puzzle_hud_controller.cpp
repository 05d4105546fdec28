/*
 * Paints a puzzle's screen from its progress, then keeps it current through bus events until the
 * claim is made. The controller passes `Init` to the settings, which look up the kind's pictures
 * and words, fill the grid and subscribe to the bus. After that a dropped piece fills one cell,
 * and a `Completed` state wakes the claim button. `Init` has to come first, since events are
 * matched against the kind it stores and drawn with the sprites it hands over.
 */
#include "game/puzzles/pieces/puzzle_hud_controller.h"

#include "game/app/bridges/puzzle_bus.h"
#include "game/app/remote/remote_manager.h"

namespace zarv {

void PuzzlePieceUI::Describe(Fields& fields) {
    fields("type", type)("title", title)("description", description);
    fields("puzzlePieceSprites", puzzlePieceSprites)("puzzlePieceEmptySprites", puzzlePieceEmptySprites);
}

const PuzzlePieceUI* PuzzlePieceCollectionUISO::GetPuzzlePieceUI(Puzzles kind) const {
    // The first entry of that kind wins. The result points into the list, so it holds only until
    // the list is changed.
    const auto found = std::ranges::find(puzzlePieceUIList, kind, &PuzzlePieceUI::type);
    return found == puzzlePieceUIList.end() ? nullptr : &*found;
}

void UIPuzzleGrid::SetPuzzleParts(const std::vector<Sprite>& empty, const std::vector<Sprite>& filled,
                                  int droppedCount) {
    _puzzlePartLast = filled;
    for (std::size_t i = 0; i < _puzzleParts.size(); ++i) {
        Image& cell = *_puzzleParts[i];
        // With four cells and a count of 2, cells 0 and 1 get filled sprites at full alpha, and
        // cells 2 and 3 get empty ones at 0.5. A seated cell without a filled sprite takes the
        // empty one but is still drawn opaque.
        const bool seated = static_cast<int>(i) < droppedCount;
        if (seated && i < filled.size()) {
            cell.SetSprite(filled[i]);
        } else if (i < empty.size()) {
            cell.SetSprite(empty[i]);
        }
        cell.SetAlpha(seated ? 1.f : kEmptyAlpha);
    }
}

void UIPuzzleGrid::SetNextPuzzlePart(int slot) {
    // The slot comes from the piece's own data and need not fit this grid, so one outside it is
    // ignored.
    if (slot < 0 || slot >= static_cast<int>(_puzzleParts.size())) return;
    Image& cell = *_puzzleParts[static_cast<std::size_t>(slot)];
    cell.SetAlpha(1.f);
    if (slot < static_cast<int>(_puzzlePartLast.size()))
        cell.SetSprite(_puzzlePartLast[static_cast<std::size_t>(slot)]);
}

void PuzzleHUDSettings::Describe(Fields& fields) {
    fields("spawnerConfig", spawnerConfig)("puzzlePieceCollectionUISO", puzzlePieceCollectionUISO);
    fields("puzzleGrid", puzzleGrid)("puzzleTitleText", _puzzleTitleText);
    fields("puzzleDescriptionText", _puzzleDescriptionText)("completeButton", _completeButton);
    fields("completeComposite", _completeComposite)("cheatButton", cheatButton);
}

void PuzzleHUDSettings::OnCreate() {
    if (_completeButton) _completeButton->OnClick.Add(this, &PuzzleHUDSettings::OnCompleteClick);
}

void PuzzleHUDSettings::OnDestroy() {
    // The bus events are static and can outlive this screen, so a handler left behind would be
    // called on a destroyed object.
    PuzzleBusSystem::OnPuzzlePieceDropped.RemoveAll(this);
    PuzzleBusSystem::OnPuzzleStateChanged.RemoveAll(this);
}

void PuzzleHUDSettings::Init(Puzzles kind, PuzzleState state, int droppedCount) {
    _puzzleType = kind;
    claimed = state == PuzzleState::Claimed;
    _pieceUI = puzzlePieceCollectionUISO ? puzzlePieceCollectionUISO->GetPuzzlePieceUI(kind) : nullptr;
    if (_pieceUI) {
        if (puzzleGrid)
            puzzleGrid->SetPuzzleParts(_pieceUI->puzzlePieceEmptySprites, _pieceUI->puzzlePieceSprites, droppedCount);
        if (_puzzleTitleText) _puzzleTitleText->SetText(_pieceUI->title);
        if (_puzzleDescriptionText) _puzzleDescriptionText->SetText(_pieceUI->description);
    }
    // Only `Completed` gives a live button: a puzzle in progress has nothing to claim, and a
    // claimed one must not pay twice.
    ToggleInteractable(state == PuzzleState::Completed);
    if (cheatButton) {
        cheatButton->GetObject().SetActive(RemoteManager::IsInCheatMode());
        if (RemoteManager::IsInCheatMode()) cheatButton->OnClick.Add(this, &PuzzleHUDSettings::OnCompleteClick);
    }
    // Clearing first lets `Init` run again without these events being handled twice.
    PuzzleBusSystem::OnPuzzlePieceDropped.RemoveAll(this);
    PuzzleBusSystem::OnPuzzleStateChanged.RemoveAll(this);
    PuzzleBusSystem::OnPuzzlePieceDropped.Add(this, &PuzzleHUDSettings::OnPieceDropped);
    PuzzleBusSystem::OnPuzzleStateChanged.Add(this, &PuzzleHUDSettings::OnStateChanged);
}

void PuzzleHUDSettings::OnCompleteClick() {
    if (claimed || !IsClaimable()) return;
    // The claim is closed before it is announced, so a listener that leads back here finds
    // `claimed` set and stops at the check above.
    claimed = true;
    ToggleInteractable(false);
    PuzzleBusSystem::OnPuzzleStateChanged.Invoke(spawnerConfig ? spawnerConfig->puzzleType : _puzzleType,
                                                 PuzzleState::Claimed);
    if (_completeComposite) _completeComposite->StartFromContext();
}

void PuzzleHUDSettings::ToggleInteractable(bool interactable) {
    if (_completeButton) _completeButton->SetInteractable(interactable);
}

void PuzzleHUDSettings::OnPieceDropped(Puzzles kind, PuzzleState /*state*/, int slot) {
    if (kind == _puzzleType && puzzleGrid) puzzleGrid->SetNextPuzzlePart(slot);
}

void PuzzleHUDSettings::OnStateChanged(Puzzles kind, PuzzleState state) {
    // A `Completed` that arrives after the claim must not wake the button again.
    if (kind == _puzzleType && state == PuzzleState::Completed && !claimed) ToggleInteractable(true);
}

void PuzzleHUDControllerBase::Describe(Fields& fields) {
    fields("hudSettings", _hudSettings)("worldView", _worldView)("spaceView", _spaceView);
}

void PuzzleHUDControllerBase::DescribeOperations(Operations& operations) {
    operations("OpenSpace", this, &PuzzleHUDControllerBase::OpenSpace)("CloseSpace", this,
                                                                       &PuzzleHUDControllerBase::CloseSpace);
}

void PuzzleHUDControllerBase::Init(Puzzles kind, PuzzleState state, int droppedCount, int /*maxIndex*/) {
    if (_hudSettings) _hudSettings->Init(kind, state, droppedCount);
}

void PuzzleHUDControllerBase::Show() {
    InteractableBase::Show();
    if (_worldView) _worldView->Show();
}

// The full view is not touched here; `CloseSpace` hides it.
void PuzzleHUDControllerBase::Hide() {
    InteractableBase::Hide();
    if (_worldView) _worldView->Hide();
}

void PuzzleHUDControllerBase::OpenSpace() {
    if (_spaceView) _spaceView->Show();
}

void PuzzleHUDControllerBase::CloseSpace() {
    if (_spaceView) _spaceView->Hide();
}

}  // namespace zarv
