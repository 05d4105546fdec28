#include "game/hud/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterHud(Registry&) {}

}  // namespace zarv
