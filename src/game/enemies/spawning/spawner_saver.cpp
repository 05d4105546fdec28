/*
 * Gathers the areas of levels 1 and 2 once, after all levels have loaded, and saves them on
 * request.
 */
#include "game/enemies/spawning/spawner_saver.h"

namespace zarv {

void SpawnerSaver::Construct(ILevelSystem& levels) {
    Run(Init(levels));
}

Task<> SpawnerSaver::Init(Ref<ILevelSystem> levelSystem) {
    co_await Until(&LevelSystem::IsAllLevelLoaded);
    for (const int levelNo : {1, 2}) {
        const LevelProp* level = levelSystem->GetLevel(levelNo);
        if (!level) continue;
        // Inactive areas are gathered too, because the list is not built again when one becomes
        // active later.
        const auto areas = level->levelGo->FindAllInChildren<SpawnerSystem>(Search::IncludeInactive);
        spawnerLists.insert(spawnerLists.end(), areas.begin(), areas.end());
    }
}

void SpawnerSaver::AllSave() {
    for (const Ref<SpawnerSystem>& area : spawnerLists) {
        if (area) area->Save();
    }
}

}  // namespace zarv
