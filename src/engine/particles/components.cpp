#include "engine/particles/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterParticles(Registry&) {}

}  // namespace zarv
