/*
 * Keeps one static list of spawner areas, filled by an instance's Gather and read through a static
 * lookup. Until Gather has finished, the lookup finds nothing and returns null.
 */
#include "game/enemies/bosses/enemy_spawner_collection.h"

#include "game/app/levels/level_system.h"

namespace zarv {

SpawnerSystem* EnemySpawnerCollection::GetSpawnerSystemByEnemyName(EnemyType enemyType) {
    for (const Ref<SpawnerSystem>& area : *spawnerSystems) {
        if (area && area->GetEnemyType() == enemyType) return area.Get();
    }
    return nullptr;
}

Task<> EnemySpawnerCollection::Gather() {
    co_await Until([] { return LevelSystem::IsAllLevelLoaded(); });
    const std::vector<SpawnerSystem*> areas = FindAllInScenes<SpawnerSystem>(Search::IncludeInactive);
    // Replaces the old list, so gathering again adds no duplicates.
    spawnerSystems->assign(areas.begin(), areas.end());
}

}  // namespace zarv
