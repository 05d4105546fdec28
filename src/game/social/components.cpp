#include "game/social/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterSocial(Registry& registry) {
    (void)registry;
}

}  // namespace zarv
