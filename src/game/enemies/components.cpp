#include "game/enemies/components.h"

#include "engine/scene/registry.h"
#include "game/enemies/spawning/components.h"

namespace zarv {

void RegisterEnemies(Registry& registry) {
    RegisterSpawning(registry);
}

}  // namespace zarv
