#include "game/buildings/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterBuildings(Registry&) {}

}  // namespace zarv
