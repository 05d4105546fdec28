/*
 * Registers the component types for pooling and spawning in one call, from the pool factory to the
 * moving, timed and static spawners.
 */
#include "game/enemies/spawning/components.h"

#include "engine/scene/registry.h"
#include "game/enemies/pooling/pool_factory.h"
#include "game/enemies/spawning/displays/spawner_system_timer.h"
#include "game/enemies/spawning/displays/spawner_system_unlocker.h"
#include "game/enemies/spawning/kamikaze/enemy_kamikaze.h"
#include "game/enemies/spawning/kamikaze/enemy_kamikaze_spawner.h"
#include "game/enemies/spawning/r_spawner.h"
#include "game/enemies/spawning/spawner_activity.h"
#include "game/enemies/spawning/spawner_saver.h"
#include "game/enemies/spawning/statics/spawner_static.h"
#include "game/enemies/spawning/statics/spawner_timer.h"
#include "game/enemies/spawning/statics/spawner_units.h"

namespace zarv {

void RegisterSpawning(Registry& registry) {
    registry.Add<PoolFactory>();
    // `Add` is given types and no objects, so nothing is handed over here but the types
    // themselves. A new spawning component needs its header included above and a place in one of
    // these lists.
    registry.Add<SpawnerSystem, SpawnerActivity, SpawnerSaver, SpawnerSystemTimer, SpawnerSystemUnlocker, RSpawner>();
    registry.Add<EnemyKamikazeSpawner, EnemyKamikaze>();
    registry.Add<SpawnerStatic, SpawnerStaticSpecial, SpawnerTimer, SpawnerUnits, SpawnerUnitController>();
}

}  // namespace zarv
