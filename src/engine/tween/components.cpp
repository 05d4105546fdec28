#include "engine/tween/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterTweens(Registry&) {}

}  // namespace zarv
