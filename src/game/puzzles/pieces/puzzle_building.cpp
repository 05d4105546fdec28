/*
 * Controls when puzzle scenery and the chest's building become visible. The activator hides its
 * renderers on creation and lights them when the bus announces `InProgress`. The building finds
 * its chest when constructed, then waits for it to run before showing its graphic.
 */
#include "game/puzzles/pieces/puzzle_building.h"

#include "engine/async/wait.h"
#include "game/app/bridges/puzzle_bus.h"
#include "game/app/remote/remote_manager.h"
#include "game/puzzles/breakable/breakable_puzzle.h"

namespace zarv {

void PuzzleActivator::OnEnable() {
    PuzzleBusSystem::OnPuzzleStateChanged.Add(this, &PuzzleActivator::OnStateChanged);
}

// A state announced while this is disabled is missed, and enabling it again does not catch up.
void PuzzleActivator::OnDisable() {
    PuzzleBusSystem::OnPuzzleStateChanged.Remove(this, &PuzzleActivator::OnStateChanged);
}

void PuzzleActivator::Init() {
    // Clearing first keeps a second call from listing renderers twice. Such a call also darkens
    // scenery that was already lit, until the next `InProgress`.
    _renderers.clear();
    if (!_rendererParent) return;
    for (Renderer* renderer : _rendererParent->FindAllInChildren<Renderer>()) _renderers.emplace_back(*renderer);
    SetShown(false);
}

// The kind is ignored, so any puzzle's start lights the scenery, and no other state darkens it.
void PuzzleActivator::OnStateChanged(Puzzles /*kind*/, PuzzleState state) {
    if (state == PuzzleState::InProgress) SetShown(true);
}

void PuzzleActivator::SetShown(bool shown) {
    for (const Ref<Renderer>& renderer : _renderers) {
        if (renderer) renderer->SetEnabled(shown);
    }
}

void PuzzleBuildingBase::Describe(Fields& fields) {
    fields("PuzzleType", PuzzleType)("currentPuzzlePieceCount", currentPuzzlePieceCount);
    fields("neededPuzzlePieceCount", neededPuzzlePieceCount);
}

void CurrencyPuzzleBuilding::Describe(Fields& fields) {
    PuzzleBuildingBase::Describe(fields);
    fields("graphic", graphic)("hudController", hudController)("puzzle", _puzzle);
}

// Without a chest of its own it takes the one it stands over.
void CurrencyPuzzleBuilding::Construct(RDataPuzzle& repository) {
    _puzzleRData = repository.GetBreakablePuzzleRData();
    _puzzleRemote = RemoteManager::GetBreakablePuzzleRemote<BreakablePuzzleRemote>().value_or(BreakablePuzzleRemote{});
    if (!_puzzle) _puzzle = FindInChildren<BreakablePuzzle>(Search::IncludeInactive);
    if (!_puzzle) _puzzle = FindInParents<BreakablePuzzle>(Search::IncludeInactive);
    Run(WaitForThePuzzle());
}

Task<> CurrencyPuzzleBuilding::WaitForThePuzzle() {
    if (!_puzzle) co_return;
    // Sets the graphic at once, which hides it while the chest is not yet running.
    ShowGraphic();
    const Ref<BreakablePuzzle> puzzle = _puzzle;
    // A destroyed chest also ends the wait, which would otherwise never finish; `ShowGraphic` then
    // finds no chest and changes nothing.
    co_await Until([puzzle] { return !puzzle || puzzle->OnRunning(); });
    Initialize();
}

void CurrencyPuzzleBuilding::Initialize() {
    ShowGraphic();
}

void CurrencyPuzzleBuilding::ShowGraphic() {
    if (graphic && _puzzle) graphic->SetActive(_puzzle->OnRunning());
}

}  // namespace zarv
