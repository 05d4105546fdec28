/*
 * Turns the drops of an area's members off and on, and remembers the copies it turned off, so that
 * a copy that comes back later can be put right.
 */
#include "game/enemies/spawning/containers/spawner_drop_container.h"

namespace zarv {

void SpawnerDropContainer::EnableDrops() {
    isDropsDisabled = false;
    for (const Ref<IEnemy>& enemy : enemyContainer.GetActiveEnemies()) {
        disabledCopies.erase(enemy);
        enemy->EnableDrops();
    }
}

void SpawnerDropContainer::DisableDrops() {
    isDropsDisabled = true;
    for (const Ref<IEnemy>& enemy : enemyContainer.GetActiveEnemies()) SetEnemyDrop(*enemy);
}

void SpawnerDropContainer::SetEnemyDrop(IEnemy& enemy) {
    std::erase_if(disabledCopies, [](const Ref<IEnemy>& copy) { return !copy; });
    if (isDropsDisabled) {
        disabledCopies.emplace(enemy);
        enemy.DisableDrops();
    } else if (disabledCopies.erase(enemy) > 0) {
        // A copy found in the set was turned off here earlier; any other is left alone.
        enemy.EnableDrops();
    }
}

}  // namespace zarv
