#include "game/progression/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterProgression(Registry&) {}

}  // namespace zarv
