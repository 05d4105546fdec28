/*
 * Shows an offer while the record is locked, and otherwise places the members and refills them
 * together. SpawnerSystem::SetUnlocked calls SpawnAllEnemies again after changing the record,
 * which is when the offer gives way to the members.
 */
#include "game/enemies/spawning/patterns/spawner_unit_pattern.h"

#include "engine/scene/object_pool.h"
#include "game/enemies/pooling/pool_factory.h"
#include "game/enemies/spawning/spawner_system.h"
#include "game/framework/extensions/transform_extensions.h"

namespace zarv {

void SpawnerUnitPattern::SpawnAllEnemies() {
    if (!Record().Unlocked) return SpawnUnlocker();
    DespawnUnlocker();

    // A single period that is due fills the area: with a maximum of 6 and 2 recorded, the count
    // becomes 6, not 3.
    Area().activeEnemyCount = NeedAliveCount() > 0 ? Area().maxCount : Record().ActiveCount;
    SpawnEnemies();
    RecordCount();
    CheckAndSpawnEnemiesRoutine();
}

void SpawnerUnitPattern::StopSpawn() {
    SpawnerCountdownPattern::StopSpawn();
    DespawnUnlocker();
}

Task<> SpawnerUnitPattern::StartSpawnRoutine() {
    co_await Delay(nextUnitRemainingTimer, Clock::Scaled);
    Respawn(Area().maxCount);
    RecordCount();
    // Cleared even when RecordCount found the area short of full, so that the next loss starts a
    // countdown of its own.
    Record().DateTime = DateTime::MinValue();
    DespawnTimer();
}

void SpawnerUnitPattern::SpawnUnlocker() {
    if (!unlockerSystem) {
        Object* offer = PoolFactory::Spawn(PoolEnum::SpawnerSystemUnlocker, &Area().GetTransform());
        if (!offer) return;
        unlockerSystem = offer->Require<SpawnerSystemUnlocker>();
        RExtensionsTransform::ResetLocal(offer->GetTransform());
    }
    unlockerSystem->Init(Area().costAmount, Area());
}

void SpawnerUnitPattern::DespawnUnlocker() {
    if (unlockerSystem) ObjectPool::Despawn(unlockerSystem->GetObject());
    unlockerSystem = nullptr;
}

}  // namespace zarv
