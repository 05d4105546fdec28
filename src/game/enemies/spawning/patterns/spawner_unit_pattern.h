#pragma once

#include "game/enemies/spawning/displays/spawner_system_unlocker.h"
#include "game/enemies/spawning/patterns/spawner_countdown_pattern.h"

namespace zarv {

/// Offers the area for sale until it is bought. From then on all its members come back together after one countdown.
class SpawnerUnitPattern : public SpawnerCountdownPattern {
public:
    void SpawnAllEnemies() override;
    void StopSpawn() override;

private:
    Task<> StartSpawnRoutine() override;
    void SpawnUnlocker();
    void DespawnUnlocker();

    Ref<SpawnerSystemUnlocker> unlockerSystem;
};

}  // namespace zarv
