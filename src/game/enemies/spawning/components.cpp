#include "game/enemies/spawning/components.h"

#include "engine/scene/registry.h"
#include "game/enemies/pooling/pool_factory.h"

namespace zarv {

void RegisterSpawning(Registry& registry) {
    registry.Add<PoolFactory>();
}

}  // namespace zarv
