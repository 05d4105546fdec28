#pragma once

#include <cstdint>

#include "engine/core/enum.h"

namespace zarv {

/// A member's name is the key of its spawner's saved values.
ZARV_ENUM(Puzzles, BottlePuzzle, BreakablePuzzle, EnergyPuzzle, PhysicalPuzzle, ShellPuzzle, TravelPuzzle);

/// Saved by number; 1 is retired.
ZARV_ENUM(PuzzleState, Inactive, BeforeOnRunning = 2, InProgress, InQuest, Completed, Claimed);

struct PuzzleRData {
    PuzzleState state{};
    int droppedPieceCount = 0;
};

struct BottlePuzzleRData : PuzzleRData {};
struct EnergyPuzzleRData : PuzzleRData {};
struct PhysicalPuzzleRData : PuzzleRData {};
struct ShellPuzzleRData : PuzzleRData {};
struct TravelPuzzleRData : PuzzleRData {};

struct BreakablePuzzleRData : PuzzleRData {
    std::int64_t LastPuzzleStartFTime = 0;  ///< File time.
    bool IsQuestRestarted = false;
};

ZARV_ENUM(PuzzleSpawnerState, Null, Active, Wait, Spawned, Complete);

/// The state of a spawner of puzzle pieces.
struct SpawnerDataModel {
    float elapsedTime = 0;
    int currentPuzzleIndex = 0;
    PuzzleSpawnerState currentSpawnerState{};
};

}  // namespace zarv
