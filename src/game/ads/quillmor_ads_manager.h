#pragma once

#include <string_view>

#include "platform/publisher/publisher_core.h"

namespace zarv {

/// The ad package's version.
struct Version {
    static constexpr std::string_view SDK_VERSION = "2026.09.2";
};

/// The publisher's ads adapter: when the publisher's core has started it configures the ad wrapper, and it takes
/// the publisher's events to the mediation.
class QuillmorAdsManager final : public AdsAdapter {
public:
    /// Configures the wrapper of the loaded scenes as its own start does, without its start configuration.
    void StartAdManager() override;
    void TrackEvent(std::string_view name, const EventParams& params) override;
};

/// The start-up hook that registers the ads adapter with the publisher's core, once a run.
struct QuillmorAdsLoad {
    static void FirstSceneLoading();
};

}  // namespace zarv
