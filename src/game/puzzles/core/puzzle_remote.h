#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "game/enemies/bosses/crab_boss_controller.h"

namespace zarv {

/// The remote settings that every puzzle kind shares.
struct PuzzleRemote {
    std::string version;
    std::string description;
    /// False keeps the puzzle dormant for the whole run of the game.
    bool isActive = false;
    /// The player level, as shown, that the puzzle's level conditions ask for.
    int requirementLevel = 0;
    /// Seconds between a seated piece and the next one.
    int spawnInterval = 0;

    void Describe(Fields& fields) {
        fields("version", version)("description", description)("isActive", isActive);
        fields("requirementLevel", requirementLevel)("spawnInterval", spawnInterval);
    }
};

struct BottlePuzzleRemote : PuzzleRemote {};
struct EnergyPuzzleRemote : PuzzleRemote {};
struct ShellPuzzleRemote : PuzzleRemote {};
struct TravelPuzzleRemote : PuzzleRemote {};

/// The physical puzzle also keeps the prize table that the crab boss draws from.
struct PhysicalPuzzleRemote : PuzzleRemote {
    /// How many rows the crab boss takes when it dies.
    int bossDropCount = 0;
    std::vector<ItemDropChange> itemDropChanges;

    void Describe(Fields& fields) {
        PuzzleRemote::Describe(fields);
        fields("bossDropCount", bossDropCount)("itemDropChanges", itemDropChanges);
    }
};

}  // namespace zarv
