#include "game/ads/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterAds(Registry& registry) {
    (void)registry;
}

}  // namespace zarv
