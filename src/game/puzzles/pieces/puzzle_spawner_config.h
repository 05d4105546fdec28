#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/vocabulary/puzzle.h"

namespace zarv {

struct PuzzleSpawnerSettings {
    float spawnDelay = 0;

    void Describe(Fields& fields) { fields("spawnDelay", spawnDelay); }
};

struct PuzzlePieceEntry {
    Template piece;

    void Describe(Fields& fields) { fields("piece", piece); }
};

/// One puzzle kind's pieces in slot order: entry i is the piece of slot i, and the list's length is the puzzle's
/// piece count.
struct PuzzleSpawnerConfigSO {
    Puzzles puzzleType{};
    PuzzleSpawnerSettings settings;
    std::vector<PuzzlePieceEntry> puzzlePieces;

    void Describe(Fields& fields) {
        fields("puzzleType", puzzleType)("settings", settings)("puzzlePieces", puzzlePieces);
    }

    int Count() const { return static_cast<int>(puzzlePieces.size()); }
    /// Empty outside the list.
    Template GetTemplate(int index) const {
        return index >= 0 && index < Count() ? puzzlePieces[static_cast<std::size_t>(index)].piece : Template();
    }
};

}  // namespace zarv
