#include "game/ads/quillmor_ads_manager.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/scene/scene_entity.h"
#include "game/ads/vn_advertisement_manager.h"
#include "platform/ads/ad_services.h"

namespace zarv {

namespace {

Static<bool> loaded;

}  // namespace

void QuillmorAdsManager::StartAdManager() {
    // The core may start before the wrapper of the game's scene has woken; it is found all the same.
    VNAdvertisementManager* wrapper = VNAdvertisementManager::Instance();
    if (!wrapper) wrapper = FindInScenes<VNAdvertisementManager>(Search::IncludeInactive);
    if (!wrapper) {
        Log::Warning("The publisher started the ads, but no scene holds the ad wrapper");
        return;
    }
    wrapper->InitInternal();
}

void QuillmorAdsManager::TrackEvent(std::string_view name, const EventParams& params) {
    AdServices::Mediation().TrackEvent(name, params);
}

void QuillmorAdsLoad::FirstSceneLoading() {
    if (std::exchange(*loaded, true)) return;
    Log::Info("[VNADS-EVENTS] Ads package {}", Version::SDK_VERSION);
    PublisherCore::AddAdapter(std::make_shared<QuillmorAdsManager>());
}

}  // namespace zarv
