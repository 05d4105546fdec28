#include "game/composite/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterComposite(Registry&) {}

}  // namespace zarv
