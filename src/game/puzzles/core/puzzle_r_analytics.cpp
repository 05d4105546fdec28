/*
 * Turns puzzle and breakable-chest moments into named analytics records and hands each one to
 * `RAnalytics::Send`. Enum arguments pass through `Lower`, while counts and indices go out as
 * plain numbers. Nothing is stored between calls, so the methods can be called in any order.
 */
#include "game/puzzles/core/puzzle_r_analytics.h"

#include "engine/core/strings.h"
#include "game/app/analytics/analytics_context.h"
#include "game/puzzles/pieces/puzzle_piece.h"

namespace zarv {

namespace {

// Reports an enum member by its name, so `InProgress` goes out as `inprogress` with no separator.
// Renaming a member therefore changes the value that is reported.
template <NamedEnum E>
std::string Lower(E member) {
    return ToLower(std::string(EnumName(member)));
}

}  // namespace

void PuzzleRAnalytics::PuzzlePieceSpawned(PuzzlePieceType piece, int index) {
    RAnalytics::Send("puzzle_piece_spawned", {{"piece_type", Lower(piece)}, {"index", index}});
}

// The key here is `attached_piece_type`, not the `piece_type` of the spawn and place reports.
void PuzzleRAnalytics::PuzzlePieceAttached(PuzzlePieceType piece) {
    RAnalytics::Send("puzzle_piece_attached", {{"attached_piece_type", Lower(piece)}});
}

// The slot order travels under `index`, the same key that carries the spawn index in
// `puzzle_piece_spawned`.
void PuzzleRAnalytics::PuzzlePiecePlaced(PuzzlePieceType piece, int slotOrder) {
    RAnalytics::Send("puzzle_piece_placed", {{"piece_type", Lower(piece)}, {"index", slotOrder}});
}

void PuzzleRAnalytics::PuzzleStarted(Puzzles puzzle) {
    RAnalytics::Send("puzzle_started", {{"puzzle_type", Lower(puzzle)}});
}

void PuzzleRAnalytics::PuzzleCompleted(Puzzles puzzle) {
    RAnalytics::Send("puzzle_completed", {{"puzzle_type", Lower(puzzle)}});
}

void PuzzleRAnalytics::BreakableBottleCracked(CurrencyType currency) {
    RAnalytics::Send("breakable_bottle_cracked", {{"collected_currency", Lower(currency)}});
}

void PuzzleRAnalytics::BreakableQuestDeposit(int need, int collected) {
    RAnalytics::Send("breakable_quest_deposit", {{"quest_need", need}, {"collected_amount", collected}});
}

void PuzzleRAnalytics::BreakableQuestCompleted() {
    RAnalytics::Send("breakable_quest_completed", {});
}

// The amount is keyed `collected_currency_amount` here but `collected_amount` in the quest
// deposit.
void PuzzleRAnalytics::BreakablePuzzleResetted(PuzzleState state, int collected) {
    RAnalytics::Send("breakable_puzzle_resetted",
                     {{"puzzle_state", Lower(state)}, {"collected_currency_amount", collected}});
}

void PuzzleRAnalytics::KeyPlaced() {
    RAnalytics::Send("breakable_key_placed", {});
}

void PuzzleRAnalytics::ChestOpened() {
    RAnalytics::Send("breakable_chest_opened", {});
}

}  // namespace zarv
