#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/ads/ad_event_reporter.h"
#include "game/ads/ad_formats.h"
#include "game/ads/ad_request_path.h"
#include "game/ads/ad_revenue_reporter.h"
#include "game/ads/ad_unit_ids.h"
#include "game/ads/ad_wrapper_state.h"
#include "game/ads/banner_ads.h"
#include "game/ads/chain_loading.h"
#include "game/ads/interstitial_ads.h"
#include "game/ads/mediation_start.h"
#include "game/ads/rate_us.h"
#include "game/ads/rewarded_ads.h"
#include "game/ads/rewarded_replacement.h"
#include "game/app/ads/ad_wrapper.h"
#include "game/framework/r_behaviour.h"
#include "platform/ads/ad_mediation.h"

namespace zarv {

/// Which kinds of ad the game loads.
struct AdInitConfig {
    bool loadInterstitial = true;
    bool loadRewarded = true;
    bool loadBanner = false;
};

/// The one way to the ad mediation: it keeps an interstitial and a rewarded video loaded, retries on a failure,
/// decides when an interstitial may interrupt, tells the game how a rewarded video ended and reports what the ads
/// earn. The mediation calls it on its own thread; each call waits on the queue for the next frame's update, and is
/// then handed to the part of its format. The parts share one state, and every format is asked for along one path.
class VNAdvertisementManager : public RBehaviour, public IAdWrapper, public MediationListener {
public:
    static inline Event<> OnVantorAdsSdkInitializedEvent;
    static inline Event<std::string> OnVantorAdsInterstitialLoadedEvent;
    static inline Event<AdErrorRecord> OnVantorAdsInterstitialFailedEvent;
    static inline Event<> OnVantorAdsInterstitialDismissedEvent;
    static inline Event<> OnVantorAdsInterstitialShownEvent;
    static inline Event<> OnVantorAdsInterstitialAdShowFailedEvent;
    static inline Event<> OnVantorAdsInterstitialClickedEvent;
    static inline Event<std::string> OnVantorAdsRewardedVideoLoadedEvent;
    static inline Event<std::string, std::string> OnVantorAdsRewardedVideoFailedEvent;
    static inline Event<> OnVantorAdsRewardedVideoShownEvent;
    static inline Event<> OnVantorAdsRewardedVideoClickedEvent;
    static inline Event<> OnVantorAdsRewardedVideoFailedToPlayEvent;
    static inline Event<std::string> OnVantorAdsRewardedVideoReceivedRewardEvent;
    static inline Event<> OnVantorAdsRewardedVideoClosedEvent;
    static inline Event<> OnVantorAdsAdLoadedEvent;
    static inline Event<std::string> OnVantorAdsAdFailedEvent;
    static inline Event<> OnVantorAdsAdClickedEvent;
    /// The local network's banners never grow, so these two are never raised.
    static inline Event<std::string> OnVantorAdsAdExpandedEvent;
    static inline Event<std::string> OnVantorAdsAdCollapsedEvent;
    /// The mediation tells of neither an expired interstitial nor a rewarded video leaving the game, so these two
    /// are never raised.
    static inline Event<std::string> OnVantorAdsInterstitialExpiredEvent;
    static inline Event<std::string> OnVantorAdsRewardedVideoLeavingApplicationEvent;
    /// The analytics SDK has started, which the wrapper asks of it as it wakes.
    static inline Event<> OnAnalyticsSdkInitialized;

    void Describe(Fields& fields) override { fields("units", units); }
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// The live wrapper, or null.
    static VNAdvertisementManager* Instance();
    /// Safe from any thread; the action runs in the live wrapper's next update.
    static void ExecuteOnMainThread(std::function<void()> action);

    void Init() override { Init(std::nullopt); }
    void Init(std::optional<AdInitConfig> config);
    /// Takes the ad units, the chains and the retry waits from the configuration; the publisher's ads adapter runs
    /// it too, without changing the start configuration. It may run more than once, and the last one holds.
    void InitInternal();
    bool IsMediationInitialized() const override { return state.isMediationInitialized; }
    bool IsRewardedVideoAvailable() const override { return rewarded.IsAvailable(); }
    void ShowRewardedVideo(RewardedAdCategory category, RewardedAdSource source, const std::string& item) override {
        rewarded.Show(category, source, item);
    }
    bool ShouldShowInterstitial() override { return ShouldShowInterstitialResult() == AdShowResult::Allowed; }
    AdShowResult ShouldShowInterstitialResult();
    bool IsInterstitialReady() const override { return interstitial.IsReady(); }
    void ShowInterstitial(InterstitialAdSource source) override { interstitial.Show(source); }

    /// Loads the banner once the mediation has started, and shows it as it comes when `autoShow`.
    void LoadBanner(bool autoShow) { banner.Load(autoShow); }
    void ShowBanner() { banner.Show(); }
    void HideBanner() { banner.Hide(); }
    void DestroyBanner() { banner.Destroy(); }
    /// Used by the next banner that is made.
    void SetBannerBackground(std::string colour) { banner.SetBackground(std::move(colour)); }
    void SetAdaptiveBannerEnabled(bool enabled) { state.isAdaptiveBannerEnabled = enabled; }
    /// In pixels, or -1 before the mediation has started.
    float GetBannerHeight() const { return banner.Height(); }
    /// Whether the rules allow a banner now. The check itself is reported; nothing here consults it.
    AdShowResult ShouldShowBanner() { return banner.ShouldShow(); }
    const BannerRules& BannerRulesNow() const { return state.bannerRules; }
    int BannerCycleId() const { return state.bannerAdCycleId; }
    const RecentEcpms& RecentShownEcpms() const { return state.recentEcpms; }

    /// The store's review prompt, which this game leaves switched off.
    void ShowRateUs();
    void OnLevelCompleted();
    const RateUsPrompt& RateUs() const { return rateUs; }
    /// Where the current interstitial and rewarded video were placed, and how they went.
    const VantorInterstitialAd& InterstitialPlacement() const { return state.interstitialPlacement; }
    const VantorRewardedAd& RewardedPlacement() const { return state.rewardedPlacement; }

    const std::vector<int>& RetryPeriods() const { return state.timers; }
    const InterstitialRules& Rules() const { return state.rules; }
    const std::string& InterstitialUnit() const { return state.interstitial.DefaultUnit(); }
    const std::string& RewardedUnit() const { return state.rewarded.DefaultUnit(); }
    int InterstitialCycleId() const { return state.interstitialCycleId; }
    /// The interstitial standing in for the last rewarded video asked for, until the next show call.
    const std::optional<ReplacementImpression>& ActiveReplacement() const { return replacement.Active(); }
    int RewardedCycleId() const { return state.rewardedAdCycleId; }
    /// Whether the format's units load as a chain of rising floors, and the chain when they do.
    bool IsInterstitialPostBidActive() const { return PostBid(AdFormat::Interstitial) != nullptr; }
    bool IsRewardedPostBidActive() const { return PostBid(AdFormat::Rewarded) != nullptr; }
    PostBidAdUnitManager* PostBid(AdFormat format) const { return state.Units(format).Chain(); }

    // What the mediation reports; each is handed to the main thread.
    void OnSdkInitialized() override;
    void OnAdLoaded(AdFormat format, const AdInfo& info) override;
    void OnAdLoadFailed(AdFormat format, const std::string& adUnitId, const AdError& error) override;
    void OnAdDisplayed(AdFormat format, const AdInfo& info) override;
    void OnAdDisplayFailed(AdFormat format, const AdInfo& info, const AdError& error) override;
    void OnAdClicked(AdFormat format, const AdInfo& info) override;
    void OnAdHidden(AdFormat format, const AdInfo& info) override;
    void OnRewardReceived(const AdInfo& info) override;
    void OnRevenuePaid(AdFormat format, const AdInfo& info) override;

private:
    /// Checks the test tiers when their flow is on, and switches it off when one is missing.
    bool IsTestFlowComplete() const;
    /// The chain of the remote section, or none when it is off or has no unit with an id.
    std::unique_ptr<PostBidAdUnitManager> CreatePostBidManager(AdFormat format) const;
    /// Marks the tier units as not loaded yet as the mediation starts.
    void AddTierUnits();
    Task<> LoadRoutine();
    Task<> TickFirstDelay();
    Task<> TickBannerDelay();

    static inline Static<Ref<VNAdvertisementManager>> instance;
    static inline Static<std::mutex> queueMutex;
    static inline Static<std::deque<std::function<void()>>> queue;

    VantorAdUnitIds units;
    std::optional<AdInitConfig> initConfig;
    std::string sdkKey;
    AdWrapperState state;
    // The parts, each of one concern; they reach each other only as given here.
    RewardedReplacement replacement{state};
    AdEventReporter reporter{state, replacement};
    ChainLoading chains{state, requests};
    AdRequestPath requests{*this, state, reporter, chains};
    RewardedAds rewarded{*this, *this, state, {requests, chains, replacement, reporter}};
    InterstitialAds interstitial{*this, state, {requests, chains, replacement, reporter, rewarded}};
    BannerAds banner{*this, state, requests, reporter};
    AdRevenueReporter revenue{state, replacement};
    MediationStart start{*this, *this, state, requests};
    RateUsPrompt rateUs;
};

}  // namespace zarv
