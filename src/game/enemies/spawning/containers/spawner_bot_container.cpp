/*
 * Copies one enemy kind's level, capacity and sea when it is built, so that the later question
 * from a bot is answered from its own fields without the collection.
 */
#include "game/enemies/spawning/containers/spawner_bot_container.h"

#include <algorithm>
#include <array>

namespace zarv {

namespace {

constexpr int kCoralSea = 1;
constexpr int kDeepSea = 2;
constexpr std::array kNeverHunted{EnemyType::Bomb, EnemyType::BarrelMelting, EnemyType::BarrelMold,
                                  EnemyType::BarrelResearch};

}  // namespace

SpawnerBotContainer::SpawnerBotContainer(const EnemyCollection& collection, EnemyType enemyType,
                                         SpawnerType spawnerType) {
    const EnemyPropContainer kind = collection.GetEnemyLevelCapacityReaction(enemyType);
    // All the conditions must hold together: a single failing one rules the area out for every
    // bot, whatever its limits.
    isEasyPrey = spawnerType == SpawnerType::Standard && std::ranges::count(kNeverHunted, enemyType) == 0 &&
                 kind.reactionType == EnemyReactionType::Reckless &&
                 kind.enemyCatchingType == EnemyCatchingType::Standard && !kind.isFlyingEnemy;
    enemyLevel = kind.level;
    enemyCapacity = kind.capacity;
    enemyArea = kind.enemyArea == EnemyArea::DeepSea ? kDeepSea : kCoralSea;
}

// Both limits are inclusive: a kind of level 3 passes for `maxLevel` 3 and fails for 2.
bool SpawnerBotContainer::IsEnemyHuntableByBot(int maxLevel, int maxCapacity, int area) const {
    return isEasyPrey && enemyLevel <= maxLevel && enemyCapacity <= maxCapacity && enemyArea == area;
}

}  // namespace zarv
