#include "game/root/launch.h"

#include "engine/scene/content.h"
#include "engine/scene/scene.h"
#include "game/app/startup/scene_index.h"
#include "platform/ads/ad_services.h"
#include "platform/publisher/analytics_sdk.h"
#include "platform/publisher/publisher_core.h"
#include "platform/publisher/publisher_services.h"
#include "platform/store/store_services.h"

namespace zarv {

namespace {

constexpr std::string_view kShippedRemoteConfig = "remote-config.json";

}  // namespace

void LaunchGame(const LaunchOptions& options) {
    const auto config = std::make_shared<LocalRemoteConfig>();
    config->Merge(Content::ReadText(kShippedRemoteConfig), kShippedRemoteConfig);
    if (options.remoteConfig) config->MergeFile(*options.remoteConfig);
    if (options.cheats) config->Merge(R"({"cheat_menu": true})", "--cheats");
    PublisherServices::Install(config);
    PublisherServices::Install(std::make_shared<LocalPublisherTime>());
    StoreServices::Install(
        std::make_shared<LocalStore>(StoreServices::LoadSettings(options.store), StoreServices::ReceiptsFile()));
    AdServices::Install(std::make_shared<LocalAdNetwork>(AdServices::LoadSettings(options.ads)));
    // Analytics and attribution on this machine; the ad wrapper starts the one as it wakes, and gives the mediation
    // the player's id once the other knows the device.
    PublisherCore::SetAnalyticsAdapter(std::make_shared<LocalAnalyticsSdk>());
    PublisherCore::SetAttributionAdapter(std::make_shared<LocalAttribution>());
    Scenes::Load(SceneIndex::kSplash);
}

}  // namespace zarv
