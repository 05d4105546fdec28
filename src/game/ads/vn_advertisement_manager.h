#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/ads/interstitial_rules.h"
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

/// The network's error, as the wrapper hands it on.
struct AdErrorRecord {
    int code = 0;
    std::string description;

    std::string ToString() const;
};

/// The ad units and the mediation key: settings of the content, never of the code.
struct VantorAdUnitIds {
    std::string AppKey;
    std::string BannerAdUnitAndroid, InterstitialAdUnitAndroid, RewardedAdUnitAndroid;
    std::string InterstitialHighAdUnitAndroid, InterstitialMidAdUnitAndroid, InterstitialNormalAdUnitAndroid;
    std::string RewardedHighAdUnitAndroid, RewardedMidAdUnitAndroid, RewardedNormalAdUnitAndroid;
    std::string TestInterstitialHighAdUnitAndroid, TestInterstitialMidAdUnitAndroid,
        TestInterstitialNormalAdUnitAndroid;
    std::string TestRewardedHighAdUnitAndroid, TestRewardedMidAdUnitAndroid, TestRewardedNormalAdUnitAndroid;
    std::string PostbidInterstitialAndroidAdunitA, PostbidInterstitialAndroidAdunitB, PostbidInterstitialAndroidAdunitC;
    std::string PostbidRewardedAndroidAdunitA, PostbidRewardedAndroidAdunitB, PostbidRewardedAndroidAdunitC;
    std::string HeaderBiddingAppIdAndroid, HeaderBiddingBannerSlotIdAndroid,
        HeaderBiddingInterstitialVideoSlotIdAndroid, HeaderBiddingRewardedVideoSlotIdAndroid;

    void Describe(Fields& fields);
};

/// The one way to the ad mediation: it keeps an interstitial and a rewarded video loaded, retries on a failure,
/// decides when an interstitial may interrupt, tells the game how a rewarded video ended and reports what the ads
/// earn. The mediation calls it on its own thread; each call waits on the queue for the next frame's update.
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
    bool IsMediationInitialized() const override { return isMediationInitialized; }
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(RewardedCategory category, RewardedSource source, const std::string& item) override;
    bool ShouldShowInterstitial() override { return ShouldShowInterstitialResult() == AdShowResult::Allowed; }
    AdShowResult ShouldShowInterstitialResult();
    bool IsInterstitialReady() const override;
    void ShowInterstitial(InterstitialSource source) override;

    const std::vector<int>& RetryPeriods() const { return timers; }
    const InterstitialRules& Rules() const { return rules; }
    const std::string& InterstitialUnit() const { return interstitialAdUnit; }
    const std::string& RewardedUnit() const { return rewardedVideoAdUnit; }
    int InterstitialCycleId() const { return interstitialCycleId; }
    int RewardedCycleId() const { return rewardedAdCycleId; }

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
    struct Tiers {
        std::string high, mid, normal;
        bool Any() const { return !high.empty() || !mid.empty() || !normal.empty(); }
    };

    void InitInternal();
    void StartMediation();
    Task<> LoadRoutine();
    Task<> TickFirstDelay();
    Task<> Retry(AdFormat format, std::string adUnitId);
    void RequestInterstitial(const std::string& adUnitId);
    void RequestRewardedAd(const std::string& adUnitId);
    bool IsMediationReady() const;
    bool IsTierFlow(AdFormat format) const;
    const Tiers& TiersOf(AdFormat format) const { return format == AdFormat::Rewarded ? rewardedTiers : interTiers; }
    std::map<std::string, bool>& StatusOf(AdFormat format) {
        return format == AdFormat::Rewarded ? rewardedStatus : interstitialStatus;
    }
    bool IsLoaded(AdFormat format, const std::string& adUnitId) const;
    std::string InterstitialUnitToShow() const;
    std::string RewardedUnitToShow() const;

    void InterstitialLoaded(const AdInfo& info);
    void InterstitialLoadFailed(const std::string& adUnitId, const AdError& error);
    void InterstitialDisplayed(const AdInfo& info);
    void InterstitialHidden(const AdInfo& info);
    void InterstitialDisplayFailed(const AdInfo& info, const AdError& error);
    void RewardedLoaded(const AdInfo& info);
    void RewardedLoadFailed(const std::string& adUnitId, const AdError& error);
    void RewardedDisplayed(const AdInfo& info);
    void RewardedHidden(const AdInfo& info);
    void RewardedDisplayFailed(const AdInfo& info, const AdError& error);
    void ReportRevenue(AdFormat format, const AdInfo& info);
    void SendAdEvent(std::string_view name, AdFormat format, const AdInfo& info, int cycleId,
                     std::string_view error = {});
    static std::string_view FormatName(AdFormat format);
    static double Now();

    static inline Static<Ref<VNAdvertisementManager>> instance;
    static inline Static<std::mutex> queueMutex;
    static inline Static<std::deque<std::function<void()>>> queue;

    VantorAdUnitIds units;
    std::optional<AdInitConfig> initConfig;
    bool configured = false;
    std::string sdkKey;
    std::string interstitialAdUnit, rewardedVideoAdUnit, bannerAdUnit;
    Tiers interTiers, rewardedTiers;
    bool isBidFloorEnabled = false, isBidFloorIntEnabled = false, isBidFloorRwEnabled = false,
         isBidFloorTestFlowEnabled = false;
    std::vector<int> timers;
    int interstitialRequestTimerIndex = 0, rewardedRequestTimerIndex = 0;
    bool hasInitMediationStarted = false;
    bool isMediationInitialized = false;
    bool isAdFreeDay = false;
    std::map<std::string, bool> interstitialStatus, rewardedStatus;
    int interstitialCycleId = 0, rewardedAdCycleId = 0;
    bool isInterstitialReady = false;
    bool isRewardAvailable = false;
    std::optional<double> interstitialShowRequestedAt, rewardedShowRequestedAt;
    InterstitialRules rules;
    bool detached = true;
};

}  // namespace zarv
