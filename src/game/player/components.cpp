#include "game/player/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterPlayer(Registry&) {}

}  // namespace zarv
