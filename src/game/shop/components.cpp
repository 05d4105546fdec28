#include "game/shop/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterShop(Registry& registry) {
    (void)registry;
}

}  // namespace zarv
