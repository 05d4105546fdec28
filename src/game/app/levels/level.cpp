/*
 * Gathers the spawners below a level's root, asks for the navigation mesh to be baked when the
 * level starts, and numbers the spawners on request.
 */
#include "game/app/levels/level.h"

#include "game/app/bridges/spawner_roles.h"
#include "game/app/events/r_event_handler.h"

namespace zarv {

namespace {

// Level 1 counts from 1000 and level 2 from 2000, so the ids stay apart while a level has at most
// 1000 spawners.
constexpr int kSpawnerIdsPerLevel = 1000;

}  // namespace

void Level::Describe(Fields& fields) {
    fields("levelNo", levelNo)("baseManager", baseManager);
    fields("playerTutorialStartPosition", playerTutorialStartPosition)("playerStartPosition", playerStartPosition);
    fields("tutorialSpawner", tutorialSpawner)("firstQuestManTransform", firstQuestManTransform);
}

void Level::OnCreate() {
    // Inactive spawners are included, so one that starts switched off is still listed.
    const auto found = FindAllInChildren<IAddressableSpawnable>(Search::IncludeInactive);
    spawnerActivities.assign(found.begin(), found.end());
}

void Level::OnStart() {
    REventHandler::Navigation::event_BakeNavMesh.Invoke();
}

// Saved state is filed under these ids, so adding, removing or moving a spawner shifts the ids of
// those after it.
void Level::SetSpawnerStaticID() {
    int id = levelNo * kSpawnerIdsPerLevel;
    for (INumberedSpawner* spawner : FindAllInChildren<INumberedSpawner>(Search::IncludeInactive))
        spawner->SetUniqueID(id++);
}

}  // namespace zarv
