#include "game/companions/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterCompanions(Registry& registry) {
    (void)registry;
}

}  // namespace zarv
