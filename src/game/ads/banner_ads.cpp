/*
 * Runs the banner's life on one ad unit, the default one of its format. Load starts a routine that
 * lets the mediation settle and then sends the request through the shared path; the mediation's
 * answer comes back through Loaded or LoadFailed. Loaded shows the banner if the last accepted
 * Load asked for that, while LoadFailed queues another Load behind the retry wait. Each outcome is
 * told to the publisher's analytics and to the listeners of the advertisement manager.
 */
#include "game/ads/banner_ads.h"

#include "engine/async/wait.h"
#include "engine/core/color.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "game/ads/ad_event_reporter.h"
#include "game/ads/ad_request_path.h"
#include "game/ads/vn_advertisement_manager.h"
#include "platform/ads/ad_services.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

// The callbacks are given no format, so every report and request here names this one.
constexpr AdFormat kFormat = AdFormat::Banner;
/// A banner asked for this soon after the mediation started waits a little more.
constexpr std::int64_t kBannerSettleMilliseconds = 2000;
// The same span as the limit above, in the seconds that Delay takes; the two should change
// together.
constexpr double kBannerSettleSeconds = 2;
/// The screens are laid out for a phone 1080 units and some 411 density-independent pixels wide.
constexpr float kUnitsPerDp = 2.625f;

// Parses only to see whether it throws, and drops the colour. An error other than FormatError
// still reaches the caller.
bool IsHtmlColor(const std::string& text) {
    try {
        Color::Parse(text);
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

}  // namespace

// A call made before the mediation has started is dropped whole: no routine runs and the auto-show
// choice stays as it was.
void BannerAds::Load(bool autoShow) {
    if (!state.IsMediationReady()) return;
    isBannerAutoShowEnabled = autoShow;
    owner.Run(LoadRoutine());
}

Task<> BannerAds::LoadRoutine() {
    co_await Until([this] { return state.isMediationInitialized; });
    // The wait is the full two seconds, not what is left of them: 1,500 ms after the start it
    // still waits 2 s, and at 2,001 ms it does not wait at all.
    if (PublisherServices::Times().Timestamp() - state.mediationInitializeTime <= kBannerSettleMilliseconds) {
        co_await Delay(kBannerSettleSeconds, Clock::Real);
    }
    requests.Request(kFormat, state.banner.DefaultUnit());
    // An empty or unreadable colour is passed over here, so the mediation gets only text that has
    // parsed.
    if (!bannerBackgroundColor.empty() && IsHtmlColor(bannerBackgroundColor)) {
        AdServices::Mediation().SetBannerBackground(state.banner.DefaultUnit(), bannerBackgroundColor);
    }
}

// The retry index goes back to nought first, so that the next failure begins with the shortest
// step of the sequence again. Listeners hear of the load before the banner is shown.
void BannerAds::Loaded(const AdInfo& info) {
    Log::Info("[VNADS-EVENTS] OnAdLoadedEvent: {}", info.adUnitId);
    state.bannerRequestTimerIndex = 0;
    reporter.Send("OnAdLoadedEvent", kFormat,
                  Ilrd::CreateIlrd(info, FormatName(kFormat), state.bannerAdCycleId, false));
    PublisherGroupAnalytics& group = PublisherServices::Group();
    group.LogAdLoadedEvent(std::nullopt, info.creativeId, info.latencyMilliseconds);
    group.LogAdLoadedDetailsEvent(state.banner.DefaultUnit(), std::nullopt, info.networkName, TQAdFormat::Banner,
                                  info.revenue);
    VNAdvertisementManager::OnVantorAdsAdLoadedEvent.Invoke();
    if (isBannerAutoShowEnabled) Show();
}

void BannerAds::LoadFailed(const AdError& error) {
    Log::Info("[VNADS-EVENTS] OnAdFailedEvent: {}", error.message);
    // The retry enters through Load, so the start check, the settling time and the background
    // colour all apply to it again.
    owner.Run(requests.AfterRetryWait(kFormat, [this] { Load(true); }));
    reporter.Send("OnAdFailedEvent", kFormat,
                  Ilrd::CreateError(error, state.banner.DefaultUnit(), FormatName(kFormat), state.bannerAdCycleId));
    PublisherServices::Group().LogAdLoadFailedEvent(std::nullopt, reporter.Latency(kFormat),
                                                    std::string(error.CodeName()), error.message);
    VNAdvertisementManager::OnVantorAdsAdFailedEvent.Invoke(error.message);
}

void BannerAds::Clicked(const AdInfo& info) {
    const long long latency = reporter.Latency(kFormat);
    reporter.Send("OnAdClickedEvent", kFormat,
                  Ilrd::CreateIlrd(info, FormatName(kFormat), state.bannerAdCycleId, false));
    PublisherServices::Group().LogAdClickEvent(std::nullopt, info.creativeId, latency);
    VNAdvertisementManager::OnVantorAdsAdClickedEvent.Invoke();
}

void BannerAds::Show() const {
    AdServices::Mediation().Show(kFormat, state.banner.DefaultUnit(), ads::kBannerPlacement);
}

void BannerAds::Hide() const {
    AdServices::Mediation().HideBanner(state.banner.DefaultUnit());
}

void BannerAds::Destroy() const {
    AdServices::Mediation().DestroyBanner(state.banner.DefaultUnit());
}

// Turns density-independent pixels into layout units and then into screen pixels: a height of 50
// at a scale of 2 gives 50 × 2.625 × 2 = 262.5.
float BannerAds::Height() const {
    if (!state.IsMediationReady()) return -1;
    return AdServices::Mediation().AdaptiveBannerHeight() * kUnitsPerDp * Screen::Scale();
}

// Sends one analytics event for each call, whatever the answer, so it suits a real wish to show a
// banner and not a check on every frame.
AdShowResult BannerAds::ShouldShow() const {
    EventParams report;
    const AdShowResult result = state.bannerRules.Decide(state.isAdFreeDay, report);
    if (result == AdShowResult::AdFreePeriod) ads::AddAdFreeDays(report);
    ads::SendPublisherEvent("ads_banner_rule_check", AnalyticsService::kNoLevel, report);
    return result;
}

}  // namespace zarv
