#include "engine/ui/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterUi(Registry&) {}

}  // namespace zarv
