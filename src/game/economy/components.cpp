#include "game/economy/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterEconomy(Registry&) {}

}  // namespace zarv
