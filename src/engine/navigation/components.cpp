#include "engine/navigation/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterNavigation(Registry&) {}

}  // namespace zarv
