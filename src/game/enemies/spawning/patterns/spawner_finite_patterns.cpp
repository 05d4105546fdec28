/*
 * Lowers the area's maximum with each loss, stopping at 0, and on switching on places either that
 * maximum or the active count.
 */
#include "game/enemies/spawning/patterns/spawner_finite_patterns.h"

#include <algorithm>

#include "game/enemies/spawning/spawner_system.h"

namespace zarv {

void SpawnerFinitePattern::RemoveMember() {
    Area().maxCount = std::max(Area().maxCount - 1, 0);
}

void SpawnerQuestPattern::SpawnAllEnemies() {
    PlaceMembers(Area().maxCount);
}

void SpawnerManuelPattern::SpawnAllEnemies() {
    PlaceMembers(Area().activeEnemyCount);
}

}  // namespace zarv
