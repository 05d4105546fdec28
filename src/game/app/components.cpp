#include "game/app/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterApp(Registry&) {}

}  // namespace zarv
