/*
 * Adds the component types of the ads to the engine's registry, five in one call and the privacy
 * toggle in a second.
 */
#include "game/ads/components.h"

#include "engine/scene/registry.h"
#include "game/ads/ad_banner.h"
#include "game/ads/ad_overlay.h"
#include "game/ads/ad_privacy_toggle.h"
#include "game/ads/milestones/ltv_milestone_tracker.h"
#include "game/ads/studio_logo.h"
#include "game/ads/vn_advertisement_manager.h"

namespace zarv {

void RegisterAds(Registry& registry) {
    registry.Add<VNAdvertisementManager, AdOverlay, AdBanner, LtvMilestoneTracker, QuillmorStudioLogoHelper>();
    registry.Add<AdPrivacyToggle>();
}

}  // namespace zarv
