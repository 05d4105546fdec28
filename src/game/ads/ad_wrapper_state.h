#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/banner_rules.h"
#include "game/ads/format_units.h"
#include "game/ads/interstitial_rules.h"
#include "game/ads/placement_records.h"
#include "game/ads/recent_ecpms.h"
#include "platform/publisher/event_params.h"

namespace zarv {

class RemoteConfig;

/// What the wrapper's parts share: each format's units, the mediation's start, the records of the ads in hand and
/// the rules that pace them. The wrapper owns it; its parts read and change it on the game's thread only.
struct AdWrapperState {
    /// Whole seconds of the retry waits, in turn.
    std::vector<int> timers;
    bool isMediationInitialized = false;
    /// Publisher time in milliseconds.
    std::int64_t mediationInitializeTime = 0;
    bool isAdFreeDay = false;
    bool isBidFloorEnabled = false;

    FormatUnits interstitial{AdFormat::Interstitial};
    FormatUnits rewarded{AdFormat::Rewarded};
    FormatUnits banner{AdFormat::Banner};
    /// Raised at each cycle's first request, and carried in every record of the format.
    int interstitialCycleId = 0, rewardedAdCycleId = 0, bannerAdCycleId = 0;
    /// Where each format stands in the retry waits; a load sets it back to the first.
    int interstitialRequestTimerIndex = 0, rewardedRequestTimerIndex = 0, bannerRequestTimerIndex = 0;
    /// Real seconds of each format's last request.
    double interstitialRequestedAt = 0, rewardedRequestedAt = 0, bannerRequestedAt = 0;
    /// The header bidder is asked before a video format's first request only.
    bool isFirstVideoInterstitialRequest = true, isFirstRewardedVideoRequest = true;
    /// A show promised after a failed one, served as soon as that unit loads.
    bool pendingInterstitialShowAfterFail = false, pendingRewardedShowAfterFail = false;
    std::string pendingShowInterstitialAdUnitId, pendingShowRewardedAdUnitId;
    /// The default interstitial unit's ad came in and has not shown.
    bool isInterstitialReady = false;

    /// The next banner fits its height to the screen's width.
    bool isAdaptiveBannerEnabled = false;

    /// The header bidder's app and its slot for each format; an empty one asks it for nothing.
    std::string headerBiddingAppId;
    std::string headerBiddingInterstitialSlot, headerBiddingRewardedSlot, headerBiddingBannerSlot;

    /// The eCPM of the ad each unit last loaded.
    std::map<std::string, double> loadedEcpmByAdUnit;
    /// When a rewarded video was last loaded or shown, or the mediation started.
    double lastRewardedPresenceAt = 0;
    /// The video on screen has paid its reward.
    bool isRewardAvailable = false;
    std::optional<double> interstitialShowRequestedAt, rewardedShowRequestedAt;
    VantorInterstitialAd interstitialPlacement;
    VantorRewardedAd rewardedPlacement;

    InterstitialRules rules;
    BannerRules bannerRules;
    RecentEcpms recentEcpms;

    FormatUnits& Units(AdFormat format) {
        return format == AdFormat::Rewarded ? rewarded : format == AdFormat::Banner ? banner : interstitial;
    }
    const FormatUnits& Units(AdFormat format) const {
        return format == AdFormat::Rewarded ? rewarded : format == AdFormat::Banner ? banner : interstitial;
    }
    int& CycleId(AdFormat format);
    int& RequestTimerIndex(AdFormat format);
    double& RequestedAt(AdFormat format);
    double RequestedAt(AdFormat format) const;
    bool& IsFirstVideoRequest(AdFormat format);
    bool& PendingShowAfterFail(AdFormat format);
    std::string& PendingShowAdUnitId(AdFormat format);
    double LoadedEcpm(const std::string& adUnitId) const;
    /// Whether the mediation has started; the game asks every second until it has, so this only tells.
    bool IsMediationReady() const;
};

/// What every part of the wrapper asks of the game and the publisher.
namespace ads {

/// An impression's revenue is in dollars, its eCPM per thousand.
inline constexpr double kThousand = 1000;
/// The mediation the revenue comes through, as attribution, analytics and the header bidder name it.
inline constexpr std::string_view kMediationPlatform = "local";
inline constexpr std::string_view kBannerPlacement = "MY_BANNER_PLACEMENT";

RemoteConfig& Remote();
void SendPublisherEvent(std::string_view name, int level, const EventParams& params = {});
/// The level the player sees.
int Level();
/// Seconds of real time.
double Now();
/// Whole days since the game was installed, and the remote count of ad-free ones, for a rule check's report.
void AddAdFreeDays(EventParams& report);

}  // namespace ads

}  // namespace zarv
