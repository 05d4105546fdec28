#pragma once

#include "game/enemies/core/enemy_collection.h"
#include "game/enemies/spawning/spawner_types.h"

namespace zarv {

/// Tells hunter bots whether an area holds prey for them. It knows the area as it was when injected.
class SpawnerBotContainer {
public:
    SpawnerBotContainer() = default;
    SpawnerBotContainer(const EnemyCollection& collection, EnemyType enemyType, SpawnerType spawnerType);

    /// `area` is 1 for the Coral Sea and 2 for the Deep Sea.
    bool IsEnemyHuntableByBot(int maxLevel, int maxCapacity, int area) const;

private:
    /// In a standard area, of a kind that neither flees, fights, flies nor needs a special tentacle.
    bool isEasyPrey = false;
    int enemyLevel = 0;
    int enemyCapacity = 0;
    int enemyArea = 0;
};

}  // namespace zarv
