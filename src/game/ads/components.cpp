#include "game/ads/components.h"

#include "engine/scene/registry.h"
#include "game/ads/ad_overlay.h"
#include "game/ads/vn_advertisement_manager.h"

namespace zarv {

void RegisterAds(Registry& registry) {
    registry.Add<VNAdvertisementManager, AdOverlay>();
}

}  // namespace zarv
