/*
 * Gathers the quest areas of the loaded scenes once, then answers searches by quest name or enemy
 * type with a linear pass over that list.
 */
#include "game/progression/quest_areas/quest_area_collection.h"

#include <algorithm>

#include "game/app/levels/level_system.h"

namespace zarv {

Task<> QuestAreaCollection::Init() {
    co_await Until(&LevelSystem::IsAllLevelLoaded);
    // Searching before all levels are loaded would miss areas for good, as the list is not
    // refilled. Inactive areas count too.
    const auto found = FindAllInScenes<QuestArea>(Search::IncludeInactive);
    questAreas.assign(found.begin(), found.end());
}

void QuestAreaCollection::ShowQuestAreaByEnemyType(EnemyType type) const {
    if (QuestArea* area = GetQuestAreaByEnemyName(type)) area->HintCamera();
}

QuestArea* QuestAreaCollection::GetQuestAreaByQuestName(QuestNameLibrary name) const {
    const auto found = std::ranges::find_if(questAreas, [name](const Ref<QuestArea>& area) {
        return area && area->GetQuestDetails() && area->GetQuestDetails()->name == name;
    });
    return found == questAreas.end() ? nullptr : found->Get();
}

QuestArea* QuestAreaCollection::GetQuestAreaByEnemyName(EnemyType type) const {
    // Areas that are gone or have no spawner are skipped, not treated as errors.
    const auto found = std::ranges::find_if(questAreas, [type](const Ref<QuestArea>& area) {
        return area && area->GetSpawner() && area->GetSpawner()->GetEnemyType() == type;
    });
    return found == questAreas.end() ? nullptr : found->Get();
}

}  // namespace zarv
