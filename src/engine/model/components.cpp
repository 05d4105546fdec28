#include "engine/model/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterModels(Registry&) {}

}  // namespace zarv
