/*
 * Shows or hides the arrow to one puzzle in answer to three puzzle events. Each handler turns its
 * event into a colour or none, and `RefreshState` acts on that. Nothing is remembered between
 * events, so the latest one for this puzzle decides.
 */
#include "game/progression/indicators/puzzle_indicator_item.h"

#include "game/app/bridges/puzzle_bus.h"

namespace zarv {

void PuzzleIndicatorConfigSO::Describe(Fields& fields) {
    fields("nullStateColor", nullStateColor)("needCollectedStateColor", needCollectedStateColor);
    fields("indicatorSprite", indicatorSprite);
}

void PuzzleIndicatorItem::Describe(Fields& fields) {
    IndicatorItem::Describe(fields);
    fields("config", config)("puzzleType", puzzleType);
}

void PuzzleIndicatorItem::OnEnable() {
    PuzzleBusSystem::OnPuzzlePieceCarrying.Add(
        this, [this](Puzzles puzzle) { RefreshState(puzzle, config->nullStateColor); });
    // The braces make an empty optional, not a default colour, and so hide the arrow.
    PuzzleBusSystem::OnPuzzlePieceDropping.Add(this, [this](Puzzles puzzle, int) { RefreshState(puzzle, {}); });
    PuzzleBusSystem::OnPuzzleStateChanged.Add(this, [this](Puzzles puzzle, PuzzleState state) {
        // A change to `Completed` shows the arrow in the collecting colour; a change to another
        // state hides it.
        const bool prizeWaits = state == PuzzleState::Completed;
        RefreshState(puzzle, prizeWaits ? std::optional(config->needCollectedStateColor) : std::nullopt);
    });
}

void PuzzleIndicatorItem::OnDisable() {
    PuzzleBusSystem::OnPuzzlePieceCarrying.RemoveAll(this);
    PuzzleBusSystem::OnPuzzlePieceDropping.RemoveAll(this);
    PuzzleBusSystem::OnPuzzleStateChanged.RemoveAll(this);
}

void PuzzleIndicatorItem::RefreshState(Puzzles puzzle, std::optional<Color> color) {
    // The events are raised for every puzzle, so those of the others must not touch this arrow.
    if (puzzle != puzzleType || !manager) return;
    if (color) {
        manager->ShowIndicator(*this, {GetIndicatorState(), *color, config->indicatorSprite});
    } else {
        manager->HideIndicator(*this);
    }
}

}  // namespace zarv
