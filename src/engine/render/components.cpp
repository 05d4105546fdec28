#include "engine/render/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterRendering(Registry&) {}

}  // namespace zarv
