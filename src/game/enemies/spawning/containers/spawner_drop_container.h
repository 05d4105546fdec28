#pragma once

#include <set>

#include "game/enemies/spawning/containers/spawner_enemy_container.h"

namespace zarv {

/// Whether an area's members pay their currencies.
class SpawnerDropContainer {
public:
    /// The members outlive it.
    explicit SpawnerDropContainer(const SpawnerEnemyContainer& enemyContainer) : enemyContainer(enemyContainer) {}

    void EnableDrops();
    void DisableDrops();
    /// Brings a new member in line with the switch. One whose own template pays nothing is left so.
    void SetEnemyDrop(IEnemy& enemy);

private:
    const SpawnerEnemyContainer& enemyContainer;
    bool isDropsDisabled = false;
    /// The copies that this switch has turned off, in the pool or not.
    std::set<Ref<IEnemy>> disabledCopies;
};

}  // namespace zarv
