/*
 * Stores the progress of each kind of puzzle as a state and a count of dropped pieces. The empty
 * structs add no data, but they are distinct types, so each puzzle can have a model of its own.
 */
#pragma once

#include <cstdint>

#include "engine/core/fields.h"
#include "game/vocabulary/puzzle.h"

namespace zarv::inline GAME::inline DAL {

struct PuzzleDataModel {
    PuzzleState State{};
    int DroppedPieceCount = 0;

    void Describe(Fields& fields) { fields("State", State)("DroppedPieceCount", DroppedPieceCount); }
};

struct BottlePuzzleDataModel : PuzzleDataModel {};
struct EnergyPuzzleDataModel : PuzzleDataModel {};
struct PhysicalPuzzleDataModel : PuzzleDataModel {};
struct ShellPuzzleDataModel : PuzzleDataModel {};
struct TravelPuzzleDataModel : PuzzleDataModel {};

struct BreakablePuzzleDataModel : PuzzleDataModel {
    std::int64_t LastPuzzleStartFTime = 0;  ///< File time.
    bool IsQuestRestarted = false;

    // This hides the base method and does not override it, since neither is virtual: a call
    // through a PuzzleDataModel reference would describe just the two base fields.
    void Describe(Fields& fields) {
        PuzzleDataModel::Describe(fields);
        fields("LastPuzzleStartFTime", LastPuzzleStartFTime)("IsQuestRestarted", IsQuestRestarted);
    }
};

}  // namespace zarv::inline GAME::inline DAL
