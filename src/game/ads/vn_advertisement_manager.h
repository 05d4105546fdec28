#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "game/ads/banner_rules.h"
#include "game/ads/ilrd.h"
#include "game/ads/interstitial_rules.h"
#include "game/ads/placement_records.h"
#include "game/ads/post_bid.h"
#include "game/ads/rate_us.h"
#include "game/ads/recent_ecpms.h"
#include "game/app/ads/ad_wrapper.h"
#include "game/framework/r_behaviour.h"
#include "platform/ads/ad_mediation.h"
#include "platform/publisher/event_params.h"

namespace zarv {

/// The wrapper's kinds of ad. Their names go into every ad event record and sort the mediation's callbacks.
ZARV_ENUM(VNAdFormat, Interstitial, RewardedAd, Banner);

/// "Fullscreen", "Rewarded Video" or "Banner".
std::string_view FormatName(VNAdFormat format);
/// The wrapper's kind for the mediation's.
VNAdFormat VNAdFormatOf(AdFormat format);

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

/// An interstitial shown in place of a rewarded video, and what the video was asked for.
struct ReplacementImpression {
    std::string adUnitId, category, source, item;
    /// The rewarded placement's ad uuid, which the interstitial's revenue is reported under.
    std::string adUuid;
    /// "ecpm" when it beat a video that was ready, "no_fill" when there was none.
    std::string reason;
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
    bool IsMediationInitialized() const override { return isMediationInitialized; }
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(RewardedAdCategory category, RewardedAdSource source, const std::string& item) override;
    bool ShouldShowInterstitial() override { return ShouldShowInterstitialResult() == AdShowResult::Allowed; }
    AdShowResult ShouldShowInterstitialResult();
    bool IsInterstitialReady() const override;
    void ShowInterstitial(InterstitialAdSource source) override;

    /// Loads the banner once the mediation has started, and shows it as it comes when `autoShow`.
    void LoadBanner(bool autoShow);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    /// Used by the next banner that is made.
    void SetBannerBackground(std::string colour) { bannerBackgroundColor = std::move(colour); }
    void SetAdaptiveBannerEnabled(bool enabled) { isAdaptiveBannerEnabled = enabled; }
    /// In pixels, or -1 before the mediation has started.
    float GetBannerHeight() const;
    /// Whether the rules allow a banner now. The check itself is reported; nothing here consults it.
    AdShowResult ShouldShowBanner();
    const BannerRules& BannerRulesNow() const { return bannerRules; }
    int BannerCycleId() const { return bannerAdCycleId; }
    const RecentEcpms& RecentShownEcpms() const { return recentEcpms; }

    /// The store's review prompt, which this game leaves switched off.
    void ShowRateUs();
    void OnLevelCompleted();
    const RateUsPrompt& RateUs() const { return rateUs; }
    /// Where the current interstitial and rewarded video were placed, and how they went.
    const VantorInterstitialAd& InterstitialPlacement() const { return interstitialPlacement; }
    const VantorRewardedAd& RewardedPlacement() const { return rewardedPlacement; }

    const std::vector<int>& RetryPeriods() const { return timers; }
    const InterstitialRules& Rules() const { return rules; }
    const std::string& InterstitialUnit() const { return interstitialAdUnit; }
    const std::string& RewardedUnit() const { return rewardedVideoAdUnit; }
    int InterstitialCycleId() const { return interstitialCycleId; }
    /// The interstitial standing in for the last rewarded video asked for, until the next show call.
    const std::optional<ReplacementImpression>& ActiveReplacement() const { return activeReplacementImpression; }
    int RewardedCycleId() const { return rewardedAdCycleId; }
    /// Whether the format's units load as a chain of rising floors, and the chain when they do.
    bool IsInterstitialPostBidActive() const { return PostBid(AdFormat::Interstitial) != nullptr; }
    bool IsRewardedPostBidActive() const { return PostBid(AdFormat::Rewarded) != nullptr; }
    PostBidAdUnitManager* PostBid(AdFormat format) const;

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

    /// The chain of the remote section, or none when it is off or has no unit with an id.
    std::unique_ptr<PostBidAdUnitManager> CreatePostBidManager(AdFormat format) const;
    void Request(AdFormat format, const std::string& adUnitId);
    bool IsUnitReady(AdFormat format, const std::string& adUnitId) const;
    /// The chain's ready unit with the highest floor, from the cycle's start on, else any ready one.
    PostBidAdUnitState* ReadyChainUnit(AdFormat format) const;
    /// Requests the first unit from `fromIndex` on that has no ad; none when all have.
    PostBidAdUnitState* FirstUnitWithoutAd(AdFormat format, int fromIndex) const;
    /// A load of a chain unit came in: its price is kept, and the unit after it is asked for, or the cycle ends.
    /// Gives the unit's floor multiplier as it loaded, for a unit whose multiplier moves.
    std::optional<double> ChainUnitLoaded(AdFormat format, const AdInfo& info);
    /// A chain unit ran out of retries: the unit before it takes over.
    void ChainUnitGaveUp(AdFormat format, PostBidAdUnitState& unit);
    bool& PendingShowAfterFail(AdFormat format) {
        return format == AdFormat::Rewarded ? pendingRewardedShowAfterFail : pendingInterstitialShowAfterFail;
    }
    std::string& PendingShowUnit(AdFormat format) {
        return format == AdFormat::Rewarded ? pendingShowRewardedAdUnitId : pendingShowInterstitialAdUnitId;
    }
    /// Whether an interstitial unit may stand in for the video asked for, as the replacement rules decide.
    bool IsEligibleForReplacement(const std::string& interstitialUnit) const;
    /// Starts the analytics SDK, and hands it the player's ids and choices.
    void StartAnalytics();
    void AnalyticsStarted();
    void StartMediation();
    /// Gives the mediation the publisher's user id with the attribution id, once the attribution id has come.
    Task<> UserIdRoutine();
    /// Tells that the mediation is up once the attribution's device id has come, or its wait has run out.
    Task<> InitializedEventRoutine();
    Task<> LoadRoutine();
    Task<> TickFirstDelay();
    Task<> TickBannerDelay();
    Task<> BannerLoadRoutine();
    Task<> RetryBanner();
    void RequestBanner();
    void BannerLoaded(const AdInfo& info);
    void BannerLoadFailed(const AdError& error);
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
    /// A ready interstitial unit, when one is; the tiers must also say it has loaded.
    std::string ReadyInterstitialUnit() const;
    double LoadedEcpm(const std::string& adUnitId) const;
    /// The interstitial that would stand in for the rewarded video now, and why; none when it would not.
    std::optional<std::pair<std::string, std::string>> ReplacementUnit() const;
    bool NoFillGuardBlocks(const std::string& interstitialUnit) const;
    bool IsReplacementShow(const AdInfo& info) const {
        return isRewardedReplacementInFlight && info.adUnitId == replacementRequestedUnitId;
    }
    void ReplacementFailed();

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
    /// Which of the chain's fields an ad event's record takes.
    enum class PostBidFields : std::uint8_t { None, WithFloorEcpm, Shown, LoadFailure };
    /// Sends the record with the chain's fields and the recent eCPMs (a banner's has none of either).
    void SendAdEvent(std::string_view name, AdFormat format, Ilrd record, PostBidFields postBid = PostBidFields::None,
                     std::optional<double> floorMultiplier = std::nullopt);
    void AddPostBidFields(Ilrd& record, AdFormat format, PostBidFields fields,
                          std::optional<double> floorMultiplier) const;
    void AddReplacementFields(Ilrd& record) const;
    void AddRecentEcpms(Ilrd& record) const;
    /// Tells of each question whether an interstitial is ready, held back to one report in a few seconds.
    void ReportShowCall(const std::string& adUnitId, bool ready) const;
    /// Milliseconds since the format's last request.
    long long Latency(AdFormat format) const;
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
    /// The eCPM of the ad each unit last loaded.
    std::map<std::string, double> loadedEcpmByAdUnit;
    /// When a rewarded video was last loaded or shown, or the mediation started.
    double lastRewardedPresenceAt = 0;
    /// The guard tells of a block once, until it lets one through or a video loads.
    mutable bool noFillGuardBlockReported = false;
    bool isRewardedReplacementInFlight = false;
    std::string replacementRequestedUnitId;
    std::optional<ReplacementImpression> activeReplacementImpression;
    mutable bool hasReportedShowCall = false;
    mutable bool lastShowCallIsReady = false;
    mutable std::string lastShowCallAdUnitId;
    mutable double lastShowCallEventAt = 0;
    mutable int suppressedShowCallCount = 0;
    std::unique_ptr<PostBidAdUnitManager> interstitialPostBid, rewardedPostBid;
    /// A show promised after a failed one, served as soon as that unit loads.
    bool pendingInterstitialShowAfterFail = false, pendingRewardedShowAfterFail = false;
    std::string pendingShowInterstitialAdUnitId, pendingShowRewardedAdUnitId;
    InterstitialRules rules;
    BannerRules bannerRules;
    RecentEcpms recentEcpms;
    RateUsPrompt rateUs;
    VantorInterstitialAd interstitialPlacement;
    VantorRewardedAd rewardedPlacement;
    double interstitialRequestedAt = 0, rewardedRequestedAt = 0, bannerRequestedAt = 0;
    int bannerRequestTimerIndex = 0;
    int bannerAdCycleId = 0;
    bool isBannerAutoShowEnabled = true;
    bool isAdaptiveBannerEnabled = false;
    std::string bannerBackgroundColor;
    /// Publisher time in milliseconds.
    std::int64_t mediationInitializeTime = 0;
    bool detached = true;
};

}  // namespace zarv
