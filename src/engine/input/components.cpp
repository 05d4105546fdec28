#include "engine/input/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterInput(Registry&) {}

}  // namespace zarv
