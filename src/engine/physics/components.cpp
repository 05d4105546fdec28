#include "engine/physics/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterPhysics(Registry&) {}

}  // namespace zarv
