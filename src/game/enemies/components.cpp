#include "game/enemies/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterEnemies(Registry&) {}

}  // namespace zarv
