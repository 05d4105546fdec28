/*
 * Seats pieces on a puzzle's board, both those that arrive in play and those the saved count says
 * are already there. `Construct` must run first: it ties the trigger to the board, collects the
 * seat markers and restores the seated pieces. From then on an entering piece is matched to a seat
 * by type and slot order, then moved there directly or handed to the runner.
 */
#include "game/puzzles/pieces/puzzle_slots.h"

#include "game/puzzles/core/puzzle_r_analytics.h"

namespace zarv {

void PuzzlePieceSlotTrigger::OnTriggerEnter(Collider& other) {
    IPuzzlePiece* piece = other.GetObject().FindInChildren<IPuzzlePiece>();
    if (!piece || !_puzzlePieceSlotController) return;
    const PuzzlePieceState state = piece->GetPuzzlePieceState();
    // A piece on its way to a seat can still have its collider on and enter again; taking it twice
    // would report it twice.
    if (state == PuzzlePieceState::Dropped || state == PuzzlePieceState::Dropping) return;
    const auto [found, seat] =
        _puzzlePieceSlotController->CheckIfPuzzlePiece(piece->GetPuzzlePieceType(), piece->GetPuzzlePieceSlotOrder());
    if (!found) return;
    PuzzleRAnalytics::PuzzlePiecePlaced(piece->GetPuzzlePieceType(), piece->GetPuzzlePieceSlotOrder());
    if (!runner) return piece->MoveToPuzzle(*seat);
    // Stored before the start, because the runner's steps can read it through `PuzzlePiece` at
    // once.
    puzzlePiece = piece;
    runner->StartFromContext();
}

void PuzzlePieceSlotController::Describe(Fields& fields) {
    fields("puzzlePieceSlotTrigger", _puzzlePieceSlotTrigger)("config", config);
}

void PuzzlePieceSlotController::Construct(RDataPuzzle& repository) {
    dataPuzzle = repository;
    if (_puzzlePieceSlotTrigger) _puzzlePieceSlotTrigger->Init(*this);
    _puzzlePieceSlots.clear();
    for (PuzzlePieceSlotData* slot : GetObject().FindAllInChildren<PuzzlePieceSlotData>()) {
        _puzzlePieceSlots.emplace_back(*slot);
    }
    // `GetData` reads the repository and sets the count that `Init` then uses to fill the markers
    // gathered above.
    GetData();
    Init();
}

std::pair<bool, Ref<Transform>> PuzzlePieceSlotController::CheckIfPuzzlePiece(PuzzlePieceType type,
                                                                              int slotIndex) const {
    for (const Ref<PuzzlePieceSlotData>& slot : _puzzlePieceSlots) {
        if (slot && slot->puzzlePieceType == type && slot->pieceSlotOrder == slotIndex)
            return {true, slot->GetTransform()};
    }
    return {false, nullptr};
}

// Marker i takes piece i, so the markers stand in slot order in the board's hierarchy.
void PuzzlePieceSlotController::FillSlots() {
    if (_puzzlePieceSlots.empty() || !config || currentSlotIndex <= 0) return;
    // The smallest count wins: 6 templates, 8 saved pieces and 5 markers restore 5, so no index
    // runs past a list.
    const int restored = std::min({config->Count(), currentSlotIndex, static_cast<int>(_puzzlePieceSlots.size())});
    for (int i = 0; i < restored; ++i) {
        const Template piece = config->GetTemplate(i);
        if (!piece) continue;
        const Transform& seat = _puzzlePieceSlots[static_cast<std::size_t>(i)]->GetTransform();
        Object& copy = Instantiate(piece, seat);
        if (auto* restoredPiece = copy.FindInChildren<IPuzzlePiece>(Search::IncludeInactive))
            restoredPiece->SetPuzzlePieceState(PuzzlePieceState::Dropped);
    }
}

}  // namespace zarv
