#pragma once

#include "engine/core/static.h"
#include "game/enemies/spawning/spawner_system.h"

namespace zarv {

/// Finds the area of a kind of enemy, once the levels are loaded.
class EnemySpawnerCollection : public RBehaviour {
public:
    void Construct() { Run(Gather()); }

    /// Any one area of that kind, active or not; null when there is none.
    static SpawnerSystem* GetSpawnerSystemByEnemyName(EnemyType enemyType);

private:
    Task<> Gather();

    static inline Static<std::vector<Ref<SpawnerSystem>>> spawnerSystems;
};

}  // namespace zarv
