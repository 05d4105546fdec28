#include "game/progression/components.h"

#include "engine/scene/registry.h"
#include "game/progression/conditions/components.h"

namespace zarv {

void RegisterProgression(Registry& registry) {
    RegisterConditions(registry);
}

}  // namespace zarv
