#include "engine/animation/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterAnimation(Registry&) {}

}  // namespace zarv
