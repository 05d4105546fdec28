#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "game/enemies/bosses/crab_boss_controller.h"
#include "game/vocabulary/currency_amount.h"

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

/// The breakable chest's cycle: its quest's need, how long a cycle lasts, its bottles and what the claim pays.
struct BreakablePuzzleRemote : PuzzleRemote {
    /// Puzzle currency that one cycle's quest asks for.
    int neededCurrencyAmount = 0;
    /// Minutes from a cycle's start to the next one's, whatever the chest has reached.
    double expireTimeMinute = 0;
    /// Percent chance, 0 to 100, that a cracked bottle holds something.
    float fillChange = 0;
    std::vector<ItemDropChange> itemDropChanges;
    std::vector<CurrencyAmount> rewards;
    /// Bottles laid out at a cycle's start.
    int spawnCount = 0;

    void Describe(Fields& fields) {
        PuzzleRemote::Describe(fields);
        fields("neededCurrencyAmount", neededCurrencyAmount)("expireTimeMinute", expireTimeMinute);
        fields("fillChange", fillChange)("itemDropChanges", itemDropChanges)("rewards", rewards);
        fields("spawnCount", spawnCount);
    }
};

}  // namespace zarv
