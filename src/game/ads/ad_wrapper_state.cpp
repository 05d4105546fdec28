/*
 * Picks the field that belongs to a format out of the shared state, and gives the ad code its
 * short ways to the remote configuration, analytics, the player's level and the clock. The
 * accessors mostly hand out references, so a caller changes the shared record itself and the next
 * part to ask sees the new value.
 */
#include "game/ads/ad_wrapper_state.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/economy/experience/experience_manager.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

// 24 × 60 × 60 × 1000, since the publisher's timestamps are in milliseconds.
constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

}  // namespace

// Whatever is neither a banner nor a rewarded video falls through to the interstitial's field,
// here and in the accessors below.
int& AdWrapperState::CycleId(AdFormat format) {
    if (format == AdFormat::Banner) return bannerAdCycleId;
    return format == AdFormat::Rewarded ? rewardedAdCycleId : interstitialCycleId;
}

int& AdWrapperState::RequestTimerIndex(AdFormat format) {
    if (format == AdFormat::Banner) return bannerRequestTimerIndex;
    return format == AdFormat::Rewarded ? rewardedRequestTimerIndex : interstitialRequestTimerIndex;
}

double& AdWrapperState::RequestedAt(AdFormat format) {
    if (format == AdFormat::Banner) return bannerRequestedAt;
    return format == AdFormat::Rewarded ? rewardedRequestedAt : interstitialRequestedAt;
}

double AdWrapperState::RequestedAt(AdFormat format) const {
    if (format == AdFormat::Banner) return bannerRequestedAt;
    return format == AdFormat::Rewarded ? rewardedRequestedAt : interstitialRequestedAt;
}

// Banners have no field of their own here or in the two pending-show accessors: passing one would
// read and change the interstitial's.
bool& AdWrapperState::IsFirstVideoRequest(AdFormat format) {
    return format == AdFormat::Rewarded ? isFirstRewardedVideoRequest : isFirstVideoInterstitialRequest;
}

bool& AdWrapperState::PendingShowAfterFail(AdFormat format) {
    return format == AdFormat::Rewarded ? pendingRewardedShowAfterFail : pendingInterstitialShowAfterFail;
}

std::string& AdWrapperState::PendingShowAdUnitId(AdFormat format) {
    return format == AdFormat::Rewarded ? pendingShowRewardedAdUnitId : pendingShowInterstitialAdUnitId;
}

// Looks the unit up without adding an entry. A unit that has not loaded gives 0, the same as one
// whose ad was priced at nothing.
double AdWrapperState::LoadedEcpm(const std::string& adUnitId) const {
    const auto found = loadedEcpmByAdUnit.find(adUnitId);
    return found == loadedEcpmByAdUnit.end() ? 0 : found->second;
}

bool AdWrapperState::IsMediationReady() const {
    if (isMediationInitialized) return true;
    Log::Info(
        "VNAdvertisementManager is not initialized properly! Please make sure that you registered "
        "OnSdkInitializedEvent event");
    return false;
}

namespace ads {

RemoteConfig& Remote() {
    return PublisherServices::Config();
}

void SendPublisherEvent(std::string_view name, int level, const EventParams& params) {
    PublisherServices::Analytics().SendEvent(name, level, params);
}

int Level() {
    return ExperienceManager::GetShowingLevel();
}

double Now() {
    return Time::Now(Clock::Real);
}

// The division drops the part day: 129,600,000 ms after the install, a day and a half, reports 1.
void AddAdFreeDays(EventParams& report) {
    const std::int64_t days =
        (PublisherServices::Times().Timestamp() - PublisherServices::Times().FirstInstallTime()) / kMillisecondsPerDay;
    report.Set("days_since_install", static_cast<int>(days));
    report.Set("ad_free_days", Remote().GetInt("ad_free_days", 1));
}

}  // namespace ads

}  // namespace zarv
