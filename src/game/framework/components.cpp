#include "game/framework/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterFramework(Registry&) {}

}  // namespace zarv
