#include "game/ads/vn_advertisement_manager.h"

#include <cmath>

#include "engine/async/wait.h"
#include "engine/core/color.h"
#include "engine/core/errors.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "game/ads/mediation_version_reporter.h"
#include "game/ads/placement_texts.h"
#include "game/ads/revenue_forwarding_utils.h"
#include "game/ads/segment_targeting.h"
#include "game/app/ads/ltv_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "platform/ads/ad_privacy.h"
#include "platform/ads/ad_services.h"
#include "platform/publisher/analytics_sdk.h"
#include "platform/publisher/publisher_core.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

constexpr double kLoadStepSeconds = 1;
constexpr double kTickSeconds = 1;
constexpr double kThousand = 1000;
constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
/// A banner asked for this soon after the mediation started waits a little more.
constexpr std::int64_t kBannerSettleMilliseconds = 2000;
constexpr double kBannerSettleSeconds = 2;
constexpr const char* kBannerPlacement = "MY_BANNER_PLACEMENT";
constexpr std::string_view kDefaultBannerBackground = "#ffffff";
/// The mediation the revenue comes through, as attribution and analytics name it.
constexpr std::string_view kMediationPlatform = "local";
/// The screens are laid out for a phone 1080 units and some 411 density-independent pixels wide.
constexpr float kUnitsPerDp = 2.625f;

bool IsHtmlColor(const std::string& text) {
    try {
        Color::Parse(text);
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

RemoteConfig& Remote() {
    return PublisherServices::Config();
}

void SendPublisherEvent(std::string_view name, int level, const EventParams& params = {}) {
    PublisherServices::Analytics().SendEvent(name, level, params);
}

int Level() {
    return ExperienceManager::GetShowingLevel();
}

/// The retry waits: whole seconds split at commas, an item that is no number counting as nought.
std::vector<int> ParseRetryPeriods(const std::string& text) {
    std::vector<int> periods;
    for (const std::string_view item : Split(text, ',')) {
        const std::optional<int> seconds = ParseInt(Trim(item));
        periods.push_back(seconds.value_or(0));
    }
    return periods;
}

}  // namespace

std::string AdErrorRecord::ToString() const {
    return fmt::format("{} : {}", code, description);
}

void VantorAdUnitIds::Describe(Fields& fields) {
    fields("AppKey", AppKey)("BannerAdUnitAndroid", BannerAdUnitAndroid)(
        "InterstitialAdUnitAndroid", InterstitialAdUnitAndroid)("RewardedAdUnitAndroid", RewardedAdUnitAndroid)(
        "InterstitialHighAdUnitAndroid", InterstitialHighAdUnitAndroid)(
        "InterstitialMidAdUnitAndroid", InterstitialMidAdUnitAndroid)("InterstitialNormalAdUnitAndroid",
                                                                      InterstitialNormalAdUnitAndroid)(
        "RewardedHighAdUnitAndroid", RewardedHighAdUnitAndroid)("RewardedMidAdUnitAndroid", RewardedMidAdUnitAndroid)(
        "RewardedNormalAdUnitAndroid", RewardedNormalAdUnitAndroid)(
        "TestInterstitialHighAdUnitAndroid", TestInterstitialHighAdUnitAndroid)("TestInterstitialMidAdUnitAndroid",
                                                                                TestInterstitialMidAdUnitAndroid)(
        "TestInterstitialNormalAdUnitAndroid", TestInterstitialNormalAdUnitAndroid)("TestRewardedHighAdUnitAndroid",
                                                                                    TestRewardedHighAdUnitAndroid)(
        "TestRewardedMidAdUnitAndroid", TestRewardedMidAdUnitAndroid)("TestRewardedNormalAdUnitAndroid",
                                                                      TestRewardedNormalAdUnitAndroid)(
        "PostbidInterstitialAndroidAdunitA", PostbidInterstitialAndroidAdunitA)("PostbidInterstitialAndroidAdunitB",
                                                                                PostbidInterstitialAndroidAdunitB)(
        "PostbidInterstitialAndroidAdunitC", PostbidInterstitialAndroidAdunitC)("PostbidRewardedAndroidAdunitA",
                                                                                PostbidRewardedAndroidAdunitA)(
        "PostbidRewardedAndroidAdunitB", PostbidRewardedAndroidAdunitB)("PostbidRewardedAndroidAdunitC",
                                                                        PostbidRewardedAndroidAdunitC)(
        "HeaderBiddingAppIdAndroid", HeaderBiddingAppIdAndroid)("HeaderBiddingBannerSlotIdAndroid",
                                                                HeaderBiddingBannerSlotIdAndroid)(
        "HeaderBiddingInterstitialVideoSlotIdAndroid", HeaderBiddingInterstitialVideoSlotIdAndroid)(
        "HeaderBiddingRewardedVideoSlotIdAndroid", HeaderBiddingRewardedVideoSlotIdAndroid);
}

VNAdvertisementManager* VNAdvertisementManager::Instance() {
    return instance->Get();
}

void VNAdvertisementManager::ExecuteOnMainThread(std::function<void()> action) {
    if (!action) return;
    const std::scoped_lock lock(*queueMutex);
    queue->push_back(std::move(action));
}

void VNAdvertisementManager::OnCreate() {
    // A second wrapper is a mistake of the content: the first one goes on, and this one does nothing at all.
    if (Instance() && Instance() != this) {
        Log::Warning("A second ad wrapper was made and is removed");
        Destroy(GetObject());
        return;
    }
    *instance = this;
    *IAdWrapper::instance = Ref<IAdWrapper>(this);
    PublisherCore::OnLevelCompleted.Add(this, &VNAdvertisementManager::OnLevelCompleted);
    MediationVersionReporter::ReportNetworkVersions();
    StartAnalytics();
}

void VNAdvertisementManager::StartAnalytics() {
    PublisherLog& log = PublisherServices::Diagnostics();
    AnalyticsSdkAdapter* analytics = PublisherCore::Analytics();
    if (!analytics) {
        log.Info("VNADS-EVENTS", "The analytics adapter is missing, so analytics were not started");
        return;
    }
    // The SDK may answer on a thread of its own.
    analytics->Initialize(
        [started = WhileAlive(this, [this] { AnalyticsStarted(); })] { ExecuteOnMainThread(started); });
    if (const std::string userId = PublisherCore::UserId(); !userId.empty()) analytics->SetCrashUserId(userId);
    if (const std::string tag = PublisherServices::Config().UserTag(); !tag.empty()) log.SetCrashKey("user_tag", tag);
    // The player's data consent is the one the ads ask for; this game asks nothing of crash reports, which keep
    // the platform's default.
    if (Remote().GetBool("consent_mode_v2_enabled", false)) {
        if (const std::optional<bool> consent = AdPrivacy::Get().DataConsent()) analytics->SetConsent(*consent);
    }
}

void VNAdvertisementManager::AnalyticsStarted() {
    AnalyticsSdkAdapter* analytics = PublisherCore::Analytics();
    if (!analytics) return;
    Log::Info("[VNADS-EVENTS] The analytics SDK has started");
    OnAnalyticsSdkInitialized.Invoke();
    analytics->SetCollectionEnabled(true);
    analytics->GetInstanceId([handle = GetHandle()](std::string id) {
        ExecuteOnMainThread([handle, id = std::move(id)] {
            if (!handle.Alive() || id.empty()) return;
            SendPublisherEvent("quillmor_firebase_user_id", AnalyticsService::kNoLevel, {{"firebaseId", id}});
            Log::Info("[VNADS-EVENTS] The analytics instance id is {}", id);
        });
    });
}

void VNAdvertisementManager::OnDestroy() {
    if (Instance() != this) return;
    if (!detached) AdServices::Mediation().Detach(*this);
    *IAdWrapper::instance = nullptr;
    *instance = nullptr;
    const std::scoped_lock lock(*queueMutex);
    queue->clear();
}

void VNAdvertisementManager::Init(std::optional<AdInitConfig> config) {
    initConfig = config.value_or(AdInitConfig{});
    SendPublisherEvent("ads_init", AnalyticsService::kNoLevel,
                       {{"load_interstitial", initConfig->loadInterstitial},
                        {"load_rewarded", initConfig->loadRewarded},
                        {"load_banner", initConfig->loadBanner}});
    InitInternal();
}

void VNAdvertisementManager::InitInternal() {
    configured = true;
    sdkKey = units.AppKey;
    isBidFloorEnabled = Remote().GetBool("bidfloor_enabled", false);
    isBidFloorIntEnabled = Remote().GetBool("bidfloor_int_enabled", false);
    isBidFloorRwEnabled = Remote().GetBool("bidfloor_rw_enabled", false);
    isBidFloorTestFlowEnabled = Remote().GetBool("bidfloor_test_flow_enabled", false);
    if (isBidFloorTestFlowEnabled) {
        std::string missing;
        for (const auto& [name, id] :
             {std::pair("TestInterstitialHighAdUnitAndroid", &units.TestInterstitialHighAdUnitAndroid),
              std::pair("TestInterstitialMidAdUnitAndroid", &units.TestInterstitialMidAdUnitAndroid),
              std::pair("TestInterstitialNormalAdUnitAndroid", &units.TestInterstitialNormalAdUnitAndroid),
              std::pair("TestRewardedHighAdUnitAndroid", &units.TestRewardedHighAdUnitAndroid),
              std::pair("TestRewardedMidAdUnitAndroid", &units.TestRewardedMidAdUnitAndroid),
              std::pair("TestRewardedNormalAdUnitAndroid", &units.TestRewardedNormalAdUnitAndroid)}) {
            if (id->empty()) missing += fmt::format("{},", name);
        }
        if (missing.empty()) {
            SendPublisherEvent("bidfloor_test_flow_enabled", Level());
        } else {
            missing.pop_back();
            Log::Info("[BIDFLOOR] Bid floor test flow disabled due to missing IDs: {}", missing);
            SendPublisherEvent("bidfloor_test_flow_disabled", Level(), {{"missing_ids", missing}});
            isBidFloorTestFlowEnabled = false;
        }
    }
    const auto unitOr = [](std::string_view key, const std::string& fallback) {
        std::string id = Remote().GetText(key, fallback);
        return id.empty() ? fallback : id;
    };
    bannerAdUnit = unitOr("vn_custom_banner_ad_unit_id_android", units.BannerAdUnitAndroid);
    interstitialAdUnit = unitOr("vn_custom_interstitial_ad_unit_id_android", units.InterstitialAdUnitAndroid);
    rewardedVideoAdUnit = unitOr("vn_custom_rewarded_ad_unit_id_android", units.RewardedAdUnitAndroid);
    if (isBidFloorTestFlowEnabled) {
        interTiers = {units.TestInterstitialHighAdUnitAndroid, units.TestInterstitialMidAdUnitAndroid,
                      units.TestInterstitialNormalAdUnitAndroid};
        rewardedTiers = {units.TestRewardedHighAdUnitAndroid, units.TestRewardedMidAdUnitAndroid,
                         units.TestRewardedNormalAdUnitAndroid};
    } else {
        interTiers = {units.InterstitialHighAdUnitAndroid, units.InterstitialMidAdUnitAndroid,
                      units.InterstitialNormalAdUnitAndroid};
        rewardedTiers = {units.RewardedHighAdUnitAndroid, units.RewardedMidAdUnitAndroid,
                         units.RewardedNormalAdUnitAndroid};
    }
    interstitialPostBid = CreatePostBidManager(AdFormat::Interstitial);
    rewardedPostBid = CreatePostBidManager(AdFormat::Rewarded);
    pendingInterstitialShowAfterFail = pendingRewardedShowAfterFail = false;
    timers = ParseRetryPeriods(Remote().GetText("retry_periods", "2,4,8,16"));
    RevenueForwardingUtils::GetInstance(Remote().GetDouble("rev_fw_threshold", 1000.0),
                                        Remote().GetInt("rev_fw_frequency_percentage", 10));
    LtvManager::GetInstance();
    recentEcpms.Configure(Remote().GetInt("plarvok_recent_shown_ecpm_count", 3));
    recentEcpms.Load();
}

std::unique_ptr<PostBidAdUnitManager> VNAdvertisementManager::CreatePostBidManager(AdFormat format) const {
    const bool rewarded = format == AdFormat::Rewarded;
    const std::string_view key = rewarded ? "postbid_rewarded" : "postbid_interstitial";
    PostbidResolvedChain chain;
    const bool hasChain = PostbidResolvedChain::TryFromAdChain(
        Remote().GetText(key, ""),
        rewarded ? units.PostbidRewardedAndroidAdunitA : units.PostbidInterstitialAndroidAdunitA,
        rewarded ? units.PostbidRewardedAndroidAdunitB : units.PostbidInterstitialAndroidAdunitB,
        rewarded ? units.PostbidRewardedAndroidAdunitC : units.PostbidInterstitialAndroidAdunitC, key, chain);
    PostBidConfig config = PostBidConfig::FromChain(hasChain ? &chain : nullptr);
    if (!config.IsFlowActive()) return nullptr;
    auto manager = std::make_unique<PostBidAdUnitManager>(std::move(config));
    manager->OnApplyFloorPrice = [format, rewarded](const std::string& unit, const std::string& name,
                                                    const std::string& price) {
        AdServices::Mediation().SetAdUnitExtraParameter(format, unit, name, price);
        Log::Info("[POSTBID] Applied {} eCPM floor: unit {} : {}$", rewarded ? "rewarded" : "interstitial", unit,
                  price);
    };
    return manager;
}

PostBidAdUnitManager* VNAdvertisementManager::PostBid(AdFormat format) const {
    const auto& manager = format == AdFormat::Rewarded ? rewardedPostBid : interstitialPostBid;
    return manager && manager->Config().IsFlowActive() ? manager.get() : nullptr;
}

bool VNAdvertisementManager::IsUnitReady(AdFormat format, const std::string& adUnitId) const {
    return !adUnitId.empty() && AdServices::Mediation().IsReady(format, adUnitId);
}

PostBidAdUnitState* VNAdvertisementManager::ReadyChainUnit(AdFormat format) const {
    PostBidAdUnitManager* chain = PostBid(format);
    if (!chain) return nullptr;
    const auto ready = [this, format](const std::string& id) { return IsUnitReady(format, id); };
    PostBidAdUnitState* unit = chain->GetHighestPriorityReadyUnit(ready);
    return unit ? unit : chain->GetAnyReadyUnit(ready);
}

PostBidAdUnitState* VNAdvertisementManager::FirstUnitWithoutAd(AdFormat format, int fromIndex) const {
    PostBidAdUnitManager* chain = PostBid(format);
    if (!chain) return nullptr;
    for (PostBidAdUnitState* unit = chain->GetChainFirstUnit(); unit; unit = chain->GetNextUnit(unit)) {
        if (unit->Index >= fromIndex && !IsUnitReady(format, unit->Id)) return unit;
    }
    return nullptr;
}

void VNAdvertisementManager::Request(AdFormat format, const std::string& adUnitId) {
    if (format == AdFormat::Rewarded) {
        RequestRewardedAd(adUnitId);
    } else {
        RequestInterstitial(adUnitId);
    }
}

void VNAdvertisementManager::OnStart() {
    if (Instance() != this) return;
    // The publisher gives no ad-free days on this machine.
    isAdFreeDay = false;
    StartMediation();
}

void VNAdvertisementManager::StartMediation() {
    if (Remote().GetBool("ads_disabled", false)) {
        Log::Info("[MEDIATION] Ads are disabled via config");
        return;
    }
    if (hasInitMediationStarted) {
        Log::Info("[MEDIATION] Mediation initialization already started");
        return;
    }
    AdPrivacy& privacy = AdPrivacy::Get();
    const std::optional<bool> consent = privacy.DataConsent();
    Log::Info("[MEDIATION] Starting mediation initialization with consent: {}",
              consent ? (*consent ? "granted" : "denied") : "undecided");
    hasInitMediationStarted = true;
    isMediationInitialized = false;
    AdMediation& mediation = AdServices::Mediation();
    // The player's choices reach the mediation before it starts, and each change as it is made.
    if (consent) mediation.SetHasUserConsent(*consent);
    if (const std::optional<bool> sale = privacy.SaleAccepted()) mediation.SetDoNotSell(!*sale);
    AdPrivacy::OnDataConsentChanged.Add(this, [](bool accepted) {
        Log::Info("[MEDIATION] Data consent changed: {}", accepted);
        AdServices::Mediation().SetHasUserConsent(accepted);
    });
    AdPrivacy::OnPrivacyOptOutChanged.Add(this, [](bool accepted) {
        Log::Info("[MEDIATION] Privacy opt-out changed: {}", accepted);
        AdServices::Mediation().SetDoNotSell(!accepted);
    });
    if (isBidFloorEnabled) {
        if (interTiers.Any()) {
            mediation.SetExtraParameter("disable_b2b_ad_unit_ids",
                                        fmt::format("{},{},{}", interTiers.high, interTiers.mid, interTiers.normal));
        }
        if (rewardedTiers.Any()) {
            mediation.SetExtraParameter(
                "disable_b2b_ad_unit_ids",
                fmt::format("{},{},{}", rewardedTiers.high, rewardedTiers.mid, rewardedTiers.normal));
        }
    }
    Run(UserIdRoutine());
    SegmentTargeting::Apply(Remote().GetText("segments", ""), SegmentTargeting::PlayerContext(), mediation);
    detached = false;
    mediation.Initialize(sdkKey, *this);
}

void VNAdvertisementManager::OnUpdate() {
    // Drained whole, in order, with what the actions add themselves.
    while (true) {
        std::function<void()> action;
        {
            const std::scoped_lock lock(*queueMutex);
            if (queue->empty()) return;
            action = std::move(queue->front());
            queue->pop_front();
        }
        action();
    }
}

double VNAdvertisementManager::Now() {
    return Time::Now(Clock::Real);
}

bool VNAdvertisementManager::IsMediationReady() const {
    if (isMediationInitialized) return true;
    // The game asks every second until the mediation has started, so this is no warning.
    Log::Info(
        "VNAdvertisementManager is not initialized properly! Please make sure that you registered "
        "OnSdkInitializedEvent event");
    return false;
}

bool VNAdvertisementManager::IsTierFlow(AdFormat format) const {
    return isBidFloorEnabled && (format == AdFormat::Rewarded ? isBidFloorRwEnabled : isBidFloorIntEnabled);
}

bool VNAdvertisementManager::IsLoaded(AdFormat format, const std::string& adUnitId) const {
    const auto& status = format == AdFormat::Rewarded ? rewardedStatus : interstitialStatus;
    const auto found = status.find(adUnitId);
    return found != status.end() && found->second;
}

// The network's calls, each taken to the main thread.

void VNAdvertisementManager::OnSdkInitialized() {
    ExecuteOnMainThread(WhileAlive(this, [this] {
        for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
            const Tiers& tiers = TiersOf(format);
            if (!isBidFloorEnabled || !tiers.Any()) continue;
            for (const std::string* id : {&tiers.high, &tiers.mid, &tiers.normal}) {
                if (!StatusOf(format).emplace(*id, false).second) {
                    Log::Error("[VNADS-EVENTS] Error adding {} ad unit IDs: {} is already there",
                               format == AdFormat::Rewarded ? "rewarded" : "interstitial", *id);
                    break;
                }
            }
        }
        Run(LoadRoutine());
        isMediationInitialized = true;
        lastRewardedPresenceAt = Now();
        mediationInitializeTime = PublisherServices::Times().Timestamp();
        Run(InitializedEventRoutine());
    }));
}

Task<> VNAdvertisementManager::UserIdRoutine() {
    if (!PublisherCore::Attribution()) co_return;
    std::string attributionId;
    while ((attributionId = PublisherCore::AttributionId()).empty()) co_await NextFrame();
    AdServices::Mediation().SetUserId(fmt::format("{}|{}", PublisherCore::UserId(), attributionId));
}

Task<> VNAdvertisementManager::InitializedEventRoutine() {
    if (AttributionAdapter* attribution = PublisherCore::Attribution()) {
        const double timeout = Remote().GetDouble("adjust_adid_timeout", 1);
        // The answer may come on the attribution's own thread, and is kept on the main one.
        const auto deviceId = std::make_shared<std::string>();
        attribution->GetDeviceId([deviceId, handle = GetHandle()](std::string id) {
            ExecuteOnMainThread([deviceId, handle, id = std::move(id)] {
                if (handle.Alive()) *deviceId = id;
            });
        });
        double waited = 0;
        while (deviceId->empty() && waited < timeout) {
            co_await NextFrame();
            waited += Time::Delta(Clock::Unscaled);
        }
        if (deviceId->empty()) Log::Error("[VNADS-EVENTS] ADID fetch timed out after {} seconds", timeout);
    }
    SendPublisherEvent("OnSdkInitializedEvent", AnalyticsService::kNoLevel);
    OnVantorAdsSdkInitializedEvent.Invoke();
}

void VNAdvertisementManager::OnAdLoaded(AdFormat format, const AdInfo& info) {
    ExecuteOnMainThread(WhileAlive(this, [this, format, info] {
        if (format == AdFormat::Interstitial) InterstitialLoaded(info);
        if (format == AdFormat::Rewarded) RewardedLoaded(info);
        if (format == AdFormat::Banner) BannerLoaded(info);
    }));
}

void VNAdvertisementManager::OnAdLoadFailed(AdFormat format, const std::string& adUnitId, const AdError& error) {
    ExecuteOnMainThread(WhileAlive(this, [this, format, adUnitId, error] {
        if (format == AdFormat::Interstitial) InterstitialLoadFailed(adUnitId, error);
        if (format == AdFormat::Rewarded) RewardedLoadFailed(adUnitId, error);
        if (format == AdFormat::Banner) BannerLoadFailed(error);
    }));
}

void VNAdvertisementManager::OnAdDisplayed(AdFormat format, const AdInfo& info) {
    ExecuteOnMainThread(WhileAlive(this, [this, format, info] {
        if (format == AdFormat::Interstitial) InterstitialDisplayed(info);
        if (format == AdFormat::Rewarded) RewardedDisplayed(info);
    }));
}

void VNAdvertisementManager::OnAdDisplayFailed(AdFormat format, const AdInfo& info, const AdError& error) {
    ExecuteOnMainThread(WhileAlive(this, [this, format, info, error] {
        if (format == AdFormat::Interstitial) InterstitialDisplayFailed(info, error);
        if (format == AdFormat::Rewarded) RewardedDisplayFailed(info, error);
    }));
}

void VNAdvertisementManager::OnAdClicked(AdFormat format, const AdInfo& info) {
    ExecuteOnMainThread(WhileAlive(this, [this, format, info] {
        const long long latency = Latency(format);
        if (format == AdFormat::Banner) {
            SendAdEvent("OnAdClickedEvent", format,
                        Ilrd::CreateIlrd(info, FormatName(VNAdFormatOf(format)), bannerAdCycleId, false));
            PublisherServices::Group().LogAdClickEvent(std::nullopt, info.creativeId, latency);
            OnVantorAdsAdClickedEvent.Invoke();
            return;
        }
        const bool rewarded = format == AdFormat::Rewarded;
        const bool standsIn = rewarded || IsReplacementShow(info) ||
                              (activeReplacementImpression && activeReplacementImpression->adUnitId == info.adUnitId);
        Ilrd record = Ilrd::CreateIlrd(info, FormatName(VNAdFormatOf(format)),
                                       rewarded ? rewardedAdCycleId : interstitialCycleId, false);
        if (!rewarded && standsIn) AddReplacementFields(record);
        SendAdEvent(rewarded ? "OnRewardedVideoClickedEvent" : "OnInterstitialClickedEvent", format, record);
        PublisherServices::Group().LogAdClickEvent(rewarded ? rewardedPlacement.adUuid : interstitialPlacement.adUuid,
                                                   info.creativeId, latency);
        (standsIn ? OnVantorAdsRewardedVideoClickedEvent : OnVantorAdsInterstitialClickedEvent).Invoke();
    }));
}

void VNAdvertisementManager::OnAdHidden(AdFormat format, const AdInfo& info) {
    ExecuteOnMainThread(WhileAlive(this, [this, format, info] {
        if (format == AdFormat::Interstitial) InterstitialHidden(info);
        if (format == AdFormat::Rewarded) RewardedHidden(info);
    }));
}

void VNAdvertisementManager::OnRewardReceived(const AdInfo& info) {
    ExecuteOnMainThread(WhileAlive(this, [this, info] {
        Log::Info("[VNADS-EVENTS] OnRewardedVideoReceivedRewardEvent: {}", info.adUnitId);
        isRewardAvailable = true;
        if (PostBidAdUnitManager* chain = PostBid(AdFormat::Rewarded)) chain->SetCycleStartUnit(info.adUnitId);
        SendAdEvent("OnRewardedVideoReceivedRewardEvent", AdFormat::Rewarded,
                    Ilrd::CreateIlrd(info, FormatName(VNAdFormat::RewardedAd), rewardedAdCycleId, false));
        OnVantorAdsRewardedVideoReceivedRewardEvent.Invoke(info.networkName);
    }));
}

void VNAdvertisementManager::OnRevenuePaid(AdFormat format, const AdInfo& info) {
    ExecuteOnMainThread(WhileAlive(this, [this, format, info] { ReportRevenue(format, info); }));
}

// Loading.

Task<> VNAdvertisementManager::LoadRoutine() {
    rules.InitInterstitialRules(Remote(), PublisherServices::Times().TotalTimeSpent());
    if (rules.IsLocked()) Run(TickFirstDelay());
    if (!bannerRules.IsInitialized()) {
        bannerRules.Init(Remote(), PublisherServices::Times().TotalTimeSpent());
        if (bannerRules.IsLocked()) Run(TickBannerDelay());
    }
    co_await Delay(kLoadStepSeconds, Clock::Real);
    const auto firstOf = [this](AdFormat format, const std::string& fallback) {
        if (PostBidAdUnitManager* chain = PostBid(format)) return chain->GetChainFirstUnit()->Id;
        return IsTierFlow(format) && !TiersOf(format).high.empty() ? TiersOf(format).high : fallback;
    };
    if (!initConfig || initConfig->loadInterstitial) {
        RequestInterstitial(firstOf(AdFormat::Interstitial, interstitialAdUnit));
    }
    co_await Delay(kLoadStepSeconds, Clock::Real);
    if (!initConfig || initConfig->loadRewarded) RequestRewardedAd(firstOf(AdFormat::Rewarded, rewardedVideoAdUnit));
    if (initConfig && initConfig->loadBanner) LoadBanner(false);
    bannerBackgroundColor = kDefaultBannerBackground;
}

Task<> VNAdvertisementManager::TickBannerDelay() {
    do {
        co_await Delay(kTickSeconds, Clock::Real);
    } while (bannerRules.Tick());
}

Task<> VNAdvertisementManager::TickFirstDelay() {
    // Counted on the frame's own clock, so that the lock and its count are only ever touched by the game's thread.
    do {
        co_await Delay(kTickSeconds, Clock::Real);
    } while (rules.Tick());
}

void VNAdvertisementManager::RequestInterstitial(const std::string& adUnitId) {
    Log::Info("[VNADS-EVENTS] RequestInterstitial: {}", adUnitId);
    std::string id = adUnitId;
    PostBidAdUnitManager* chain = PostBid(AdFormat::Interstitial);
    if (chain) {
        // A unit outside the chain is taken as a call for the cycle's start.
        if (const PostBidAdUnitState* unit = chain->GetUnit(id)) {
            if (unit->Index == 0) ++interstitialCycleId;
        } else if (const PostBidAdUnitState* first = chain->GetFirstUnit()) {
            id = first->Id;
        } else {
            return;
        }
    } else {
        if (id.empty()) return;
        if (id == interTiers.high) ++interstitialCycleId;
    }
    SendAdEvent("OnInterstitialRequested", AdFormat::Interstitial,
                Ilrd::CreateIlrd(id, FormatName(VNAdFormat::Interstitial), interstitialCycleId),
                PostBidFields::WithFloorEcpm);
    PublisherServices::Group().LogAdLoadEvent(id);
    interstitialPlacement = VantorInterstitialAd::RefreshAd();
    interstitialRequestedAt = Now();
    const auto load = [](const std::string& unit) { AdServices::Mediation().Load(AdFormat::Interstitial, unit); };
    if (chain) {
        chain->LoadWithEcpmFloor(id, load, Remote().GetText("max_price_floor_extra_param_key", "uF1Za"));
    } else {
        load(id);
    }
}

void VNAdvertisementManager::RequestRewardedAd(const std::string& adUnitId) {
    Log::Info("[VNADS-EVENTS] RequestRewardedAd: {}", adUnitId);
    if (adUnitId.empty()) return;
    PostBidAdUnitManager* chain = PostBid(AdFormat::Rewarded);
    if (chain ? chain->IsFirstUnit(adUnitId) : adUnitId == rewardedTiers.high) ++rewardedAdCycleId;
    SendAdEvent("OnRewardedRequested", AdFormat::Rewarded,
                Ilrd::CreateIlrd(adUnitId, FormatName(VNAdFormat::RewardedAd), rewardedAdCycleId),
                PostBidFields::WithFloorEcpm);
    PublisherServices::Group().LogAdLoadEvent(adUnitId);
    rewardedPlacement = VantorRewardedAd::RefreshAd();
    rewardedRequestedAt = Now();
    const auto load = [](const std::string& unit) { AdServices::Mediation().Load(AdFormat::Rewarded, unit); };
    if (chain) {
        chain->LoadWithEcpmFloor(adUnitId, load, Remote().GetText("max_price_floor_extra_param_key", "uF1Za"));
    } else {
        load(adUnitId);
    }
}

Task<> VNAdvertisementManager::Retry(AdFormat format, std::string adUnitId) {
    if (timers.empty()) {
        Log::Error("VNAdvertisementManager has not been initialized!");
        co_return;
    }
    int& index = format == AdFormat::Rewarded ? rewardedRequestTimerIndex : interstitialRequestTimerIndex;
    co_await Delay(timers[std::size_t(index) % timers.size()], Clock::Real);
    index = (index + 1) % int(timers.size());
    if (PostBidAdUnitManager* chain = PostBid(format)) {
        const std::string_view kind = format == AdFormat::Rewarded ? "rewarded " : "";
        if (PostBidAdUnitState* unit = chain->GetUnit(adUnitId)) {
            if (chain->HasRetryAttemptsLeft(unit)) {
                Log::Info("[POSTBID] Retrying {}unit [{}] {} (retry={})", kind, unit->Index, unit->Id,
                          unit->RetryAttempts);
                Request(format, unit->Id);
            } else {
                ChainUnitGaveUp(format, *unit);
            }
            co_return;
        }
        const PostBidAdUnitState* first = chain->GetFirstUnit();
        if (!first || (format == AdFormat::Rewarded && IsUnitReady(format, first->Id))) co_return;
        Request(format, first->Id);
        co_return;
    }
    const Tiers& tiers = TiersOf(format);
    std::string next;
    if (adUnitId.empty()) {
        next = format == AdFormat::Rewarded ? rewardedVideoAdUnit : interstitialAdUnit;
    } else if (adUnitId == tiers.high) {
        next = tiers.mid;
    } else if (adUnitId == tiers.mid) {
        next = tiers.normal;
    } else {
        next = tiers.high;
    }
    if (format == AdFormat::Rewarded) {
        RequestRewardedAd(next);
    } else {
        RequestInterstitial(next);
    }
}

void VNAdvertisementManager::ChainUnitGaveUp(AdFormat format, PostBidAdUnitState& unit) {
    PostBidAdUnitManager& chain = *PostBid(format);
    const std::string_view kind = format == AdFormat::Rewarded ? "rewarded " : "";
    PostBidAdUnitManager::ResetEcpm(&unit);
    StatusOf(format)[unit.Id] = false;
    chain.AddConsecutiveFailCycle(&unit);
    bool& pending = PendingShowAfterFail(format);
    const auto show = [&](const PostBidAdUnitState& target) {
        pending = false;
        AdServices::Mediation().Show(format, target.Id, "");
    };
    if (const PostBidAdUnitState* previous = chain.GetPreviousUnit(&unit)) {
        if (!IsUnitReady(format, previous->Id)) {
            Log::Info("[POSTBID] Retry failed for {}unit[{}]. Requesting previous unit[{}] (not ready)", kind,
                      unit.Index, previous->Index);
            if (pending) PendingShowUnit(format) = previous->Id;
            Request(format, previous->Id);
        } else if (pending) {
            Log::Info("[POSTBID] Retry failed for {}unit[{}]. Previous unit[{}] ready. Showing now.", kind, unit.Index,
                      previous->Index);
            show(*previous);
        } else {
            Log::Info("[POSTBID] Retry failed for {}unit[{}]. Previous unit already ready; no request", kind,
                      unit.Index);
        }
    } else if (const PostBidAdUnitState* first = chain.GetFirstUnit()) {
        if (!IsUnitReady(format, first->Id)) {
            Log::Info("[POSTBID] Retry failed for first {}unit. Restart chain from first unit", kind);
            if (pending) PendingShowUnit(format) = first->Id;
            Request(format, first->Id);
        } else if (pending) {
            Log::Info("[POSTBID] First unit ready. Showing now");
            show(*first);
        }
    }
    chain.ResetCycle();
}

std::optional<double> VNAdvertisementManager::ChainUnitLoaded(AdFormat format, const AdInfo& info) {
    PostBidAdUnitManager& chain = *PostBid(format);
    const bool rewarded = format == AdFormat::Rewarded;
    StatusOf(format)[info.adUnitId] = true;
    bool servedPending = false;
    if (PendingShowAfterFail(format) && PendingShowUnit(format) == info.adUnitId) {
        PendingShowAfterFail(format) = false;
        PendingShowUnit(format).clear();
        Log::Info("[POSTBID] {} pending show: unit {} loaded. Showing now", rewarded ? "Rewarded" : "Interstitial",
                  info.adUnitId);
        AdServices::Mediation().Show(format, info.adUnitId, "");
        servedPending = true;
    }
    PostBidAdUnitState* unit = chain.GetUnit(info.adUnitId);
    if (!unit) return std::nullopt;
    std::optional<double> loadedMultiplier;
    if (PostBidAdUnitManager::IsDynamicMultiplierEnabled(*unit) &&
        PostBidAdUnitManager::GetFloorMultiplier(*unit) > 0) {
        loadedMultiplier = PostBidAdUnitManager::GetFloorMultiplier(*unit);
    }
    const double ecpm = info.revenue * kThousand;
    if (const PostBidAdUnitState* previous = chain.GetPreviousUnit(unit); previous && ecpm <= previous->LastECPM) {
        Log::Info("[POSTBID] {}eCPM dropped. unit[{}] {:.2f} <= prev {:.2f}", rewarded ? "Rewarded " : "", unit->Index,
                  ecpm, previous->LastECPM);
    }
    chain.UpdateLastEcpm(unit, ecpm);
    if (servedPending) {
        if (!rewarded) isInterstitialReady = true;
        return loadedMultiplier;
    }
    const PostBidAdUnitState* next = chain.GetNextUnit(unit);
    if (next && !chain.IsUnitDisabledDueToConsecutiveFails(next)) {
        if (rewarded) {
            Log::Info("[POSTBID] Requesting next rewarded unit: [{}] {}", next->Index, next->Id);
        } else {
            Log::Info("[POSTBID] Loaded unit[{}] {}. Requesting next unit[{}] {}", unit->Index, unit->Id, next->Index,
                      next->Id);
        }
        Request(format, next->Id);
        return loadedMultiplier;
    }
    if (next) {
        Log::Info("[POSTBID] {}oaded unit[{}] {}. Next unit[{}] {} disabled (consecutive fails). Not requesting",
                  rewarded ? "Rewarded l" : "L", unit->Index, unit->Id, next->Index, next->Id);
    }
    if (!rewarded) isInterstitialReady = true;
    chain.ResetCycle();
    return loadedMultiplier;
}

// Interstitials.

void VNAdvertisementManager::InterstitialLoaded(const AdInfo& info) {
    Log::Info("[VNADS-EVENTS] OnInterstitialLoadedEvent: {}", info.adUnitId);
    loadedEcpmByAdUnit.insert_or_assign(info.adUnitId, info.revenue * kThousand);
    std::optional<double> loadedMultiplier;
    if (PostBid(AdFormat::Interstitial)) {
        loadedMultiplier = ChainUnitLoaded(AdFormat::Interstitial, info);
    } else if (info.adUnitId == interstitialAdUnit) {
        isInterstitialReady = true;
    } else {
        interstitialStatus[info.adUnitId] = true;
        if (info.adUnitId == interTiers.high) RequestInterstitial(interTiers.mid);
        if (info.adUnitId == interTiers.mid) RequestInterstitial(interTiers.normal);
    }
    interstitialRequestTimerIndex = 0;
    const Ilrd loadedRecord = Ilrd::CreateIlrd(info, FormatName(VNAdFormat::Interstitial), interstitialCycleId, true);
    SendAdEvent("OnInterstitialLoadedEvent", AdFormat::Interstitial, loadedRecord, PostBidFields::WithFloorEcpm,
                loadedMultiplier);
    PublisherGroupAnalytics& group = PublisherServices::Group();
    group.LogAdLoadedEvent(interstitialPlacement.adUuid, info.creativeId, info.latencyMilliseconds);
    group.LogAdLoadedDetailsEvent(info.adUnitId, interstitialPlacement.adUuid, info.networkName,
                                  TQAdFormat::Interstitial, info.revenue);
    interstitialPlacement.VideoAdReady(loadedRecord);
    OnVantorAdsInterstitialLoadedEvent.Invoke(info.networkName);
}

void VNAdvertisementManager::InterstitialLoadFailed(const std::string& adUnitId, const AdError& error) {
    Log::Info("[VNADS-EVENTS] OnInterstitialFailedEvent: {}", error.message);
    if (adUnitId == interstitialAdUnit) {
        isInterstitialReady = false;
        Run(Retry(AdFormat::Interstitial, ""));
    } else {
        interstitialStatus[adUnitId] = false;
        Run(Retry(AdFormat::Interstitial, adUnitId));
    }
    interstitialPlacement.VideoFailedToLoad();
    SendAdEvent("OnInterstitialFailedEvent", AdFormat::Interstitial,
                Ilrd::CreateError(error, adUnitId, FormatName(VNAdFormat::Interstitial), interstitialCycleId),
                PostBidFields::LoadFailure);
    PublisherServices::Group().LogAdLoadFailedEvent(interstitialPlacement.adUuid, Latency(AdFormat::Interstitial),
                                                    std::string(error.CodeName()), error.message);
    OnVantorAdsInterstitialFailedEvent.Invoke({.code = error.code, .description = error.message});
}

std::string VNAdvertisementManager::InterstitialUnitToShow() const {
    if (PostBid(AdFormat::Interstitial)) {
        const PostBidAdUnitState* unit = ReadyChainUnit(AdFormat::Interstitial);
        if (unit) Log::Info("[POSTBID] showInterstitial, unit[{}]", unit->Index);
        return unit ? unit->Id : std::string();
    }
    if (!IsTierFlow(AdFormat::Interstitial)) return interstitialAdUnit;
    for (const std::string* tier : {&interTiers.high, &interTiers.mid}) {
        if (IsLoaded(AdFormat::Interstitial, *tier)) return *tier;
    }
    return interTiers.normal;
}

bool VNAdvertisementManager::IsInterstitialReady() const {
    if (PostBid(AdFormat::Interstitial)) {
        const PostBidAdUnitState* unit = ReadyChainUnit(AdFormat::Interstitial);
        ReportShowCall(unit ? unit->Id : std::string(), unit != nullptr);
        return unit != nullptr;
    }
    if (!IsTierFlow(AdFormat::Interstitial)) {
        ReportShowCall(interstitialAdUnit, isInterstitialReady);
        return isInterstitialReady;
    }
    for (const std::string* tier : {&interTiers.high, &interTiers.mid, &interTiers.normal}) {
        if (!IsLoaded(AdFormat::Interstitial, *tier)) continue;
        const bool ready = AdServices::Mediation().IsReady(AdFormat::Interstitial, *tier);
        ReportShowCall(*tier, ready);
        return ready;
    }
    ReportShowCall("", false);
    return false;
}

void VNAdvertisementManager::ReportShowCall(const std::string& adUnitId, bool ready) const {
    // The game asks often; the same answer within the throttle is only counted, and goes with the next report.
    const int throttle = Remote().GetInt("plarvok_interstitial_show_call_event_throttle_seconds", 5);
    const double now = Now();
    if (throttle > 0 && hasReportedShowCall && ready == lastShowCallIsReady && adUnitId == lastShowCallAdUnitId &&
        now - lastShowCallEventAt < throttle) {
        ++suppressedShowCallCount;
        return;
    }
    Ilrd record;
    record.adUnitId = adUnitId;
    record.isReadyToShow = ready;
    record.cycleId = interstitialCycleId;
    if (suppressedShowCallCount > 0) record.suppressedCalls = suppressedShowCallCount;
    AddRecentEcpms(record);
    PublisherServices::Analytics().SendAdEvent("OnInterstitialUserShowCall", ToJson(record));
    hasReportedShowCall = true;
    lastShowCallIsReady = ready;
    lastShowCallAdUnitId = adUnitId;
    lastShowCallEventAt = now;
    suppressedShowCallCount = 0;
}

void VNAdvertisementManager::ShowInterstitial(InterstitialAdSource source) {
    interstitialPlacement.ShowCalled(WireText(source));
    interstitialShowRequestedAt = Now();
    if (!isRewardedReplacementInFlight) activeReplacementImpression.reset();
    const std::string unit = InterstitialUnitToShow();
    // A chain with nothing ready shows nothing, and says nothing of it.
    if (unit.empty() && PostBid(AdFormat::Interstitial)) return;
    AdServices::Mediation().Show(AdFormat::Interstitial, unit, EnumName(source));
}

void VNAdvertisementManager::InterstitialDisplayed(const AdInfo& info) {
    if (info.adUnitId == interstitialAdUnit) {
        isInterstitialReady = false;
    } else {
        interstitialStatus[info.adUnitId] = false;
    }
    interstitialPlacement.VideoShown();
    if (PostBidAdUnitManager* chain = PostBid(AdFormat::Interstitial)) chain->SetCycleStartUnit(info.adUnitId);
    recentEcpms.Add(AdFormat::Interstitial, info.revenue * kThousand);
    const bool replacement = IsReplacementShow(info);
    const bool stale =
        !replacement && activeReplacementImpression && activeReplacementImpression->adUnitId == info.adUnitId;
    Ilrd shownRecord = Ilrd::CreateIlrd(info, FormatName(VNAdFormat::Interstitial), interstitialCycleId, true);
    if (replacement || stale) AddReplacementFields(shownRecord);
    SendAdEvent("OnInterstitialShownEvent", AdFormat::Interstitial, shownRecord, PostBidFields::Shown);
    if (replacement) {
        isRewardAvailable = false;
        rewardedPlacement.VideoShown(shownRecord);
        OnVantorAdsRewardedVideoShownEvent.Invoke();
    } else if (stale) {
        OnVantorAdsRewardedVideoShownEvent.Invoke();
    } else {
        activeReplacementImpression.reset();
        rules.InterstitialShown(Now(), Level());
        OnVantorAdsInterstitialShownEvent.Invoke();
    }
}

void VNAdvertisementManager::InterstitialHidden(const AdInfo& info) {
    // The refill below starts a fresh record; the close is the shown ad's.
    VantorInterstitialAd closing = interstitialPlacement;
    if (PostBidAdUnitManager* chain = PostBid(AdFormat::Interstitial)) {
        chain->SetCycleStartUnit(info.adUnitId);
        interstitialStatus[info.adUnitId] = false;
        if (const PostBidAdUnitState* refill = FirstUnitWithoutAd(AdFormat::Interstitial, chain->CycleStartIndex())) {
            Log::Info("[POSTBID] Interstitial dismissed. Requesting unit[{}]", refill->Index);
            RequestInterstitial(refill->Id);
        }
    } else if (info.adUnitId == interstitialAdUnit) {
        isInterstitialReady = false;
        RequestInterstitial(interstitialAdUnit);
    } else {
        interstitialStatus[info.adUnitId] = false;
        RequestInterstitial(interTiers.high);
    }
    const bool replacement = IsReplacementShow(info);
    if (!replacement) closing.VideoClosed();
    std::optional<double>& shownAt = replacement ? rewardedShowRequestedAt : interstitialShowRequestedAt;
    Ilrd dismissedRecord = Ilrd::CreateIlrd(info, FormatName(VNAdFormat::Interstitial), interstitialCycleId, false);
    if (replacement) AddReplacementFields(dismissedRecord);
    if (shownAt) dismissedRecord.displayDurationMs = std::llround((Now() - *shownAt) * kThousand);
    SendAdEvent("OnInterstitialDismissedEvent", AdFormat::Interstitial, dismissedRecord);
    shownAt.reset();
    if (!replacement) {
        OnVantorAdsInterstitialDismissedEvent.Invoke();
        PublisherCore::CountInterstitialShown();
        return;
    }
    // The interstitial stood in for a video, and pays as one watched to its end.
    isRewardedReplacementInFlight = false;
    replacementRequestedUnitId.clear();
    rules.RewardedClosed(Now(), Level());
    rewardedPlacement = VantorRewardedAd::RefreshAd();
    PublisherCore::CountRewardedShown();
    isRewardAvailable = true;
    OnVantorAdsRewardedVideoReceivedRewardEvent.Invoke(info.networkName);
    isRewardAvailable = false;
    if (rewardedAdResultCallback) rewardedAdResultCallback(VNRewardedAdResult::Finished);
    OnVantorAdsRewardedVideoClosedEvent.Invoke();
}

void VNAdvertisementManager::InterstitialDisplayFailed(const AdInfo& info, const AdError& error) {
    Log::Info("[VNADS-EVENTS] OnInterstitialFailedToShowEvent: {}", error.message);
    const bool replacement = IsReplacementShow(info);
    VantorInterstitialAd failing = interstitialPlacement;
    if (PostBidAdUnitManager* chain = PostBid(AdFormat::Interstitial)) {
        interstitialStatus[info.adUnitId] = false;
        isInterstitialReady = false;
        PostBidAdUnitState* failed = chain->GetUnit(info.adUnitId);
        for (const PostBidAdUnitState* previous = chain->GetPreviousUnit(failed); previous;
             previous = chain->GetPreviousUnit(previous)) {
            if (!IsUnitReady(AdFormat::Interstitial, previous->Id)) continue;
            if (replacement && !IsEligibleForReplacement(previous->Id)) {
                Log::Info("[RW-REPLACEMENT] Fallback unit[{}] not eligible for replacement. Stopping chain",
                          previous->Index);
                break;
            }
            Log::Info("[POSTBID] Interstitial show fail for unit[{}]. Fallback to unit[{}]", failed->Index,
                      previous->Index);
            if (replacement) {
                replacementRequestedUnitId = previous->Id;
                if (activeReplacementImpression) activeReplacementImpression->adUnitId = previous->Id;
            }
            AdServices::Mediation().Show(AdFormat::Interstitial, previous->Id, info.placement);
            return;
        }
        if (const PostBidAdUnitState* refill = FirstUnitWithoutAd(AdFormat::Interstitial, 0)) {
            pendingInterstitialShowAfterFail = true;
            pendingShowInterstitialAdUnitId = refill->Id;
            Log::Info("[POSTBID] Interstitial show fail, no fallback. Requesting unit[{}]", refill->Index);
            RequestInterstitial(refill->Id);
        } else {
            Run(Retry(AdFormat::Interstitial, info.adUnitId));
        }
    } else if (info.adUnitId == interstitialAdUnit) {
        isInterstitialReady = false;
        RequestInterstitial(interstitialAdUnit);
    } else {
        interstitialStatus[info.adUnitId] = false;
        RequestInterstitial(info.adUnitId == interTiers.high ? interTiers.mid : interTiers.high);
    }
    if (!replacement) failing.VideoFailedToPlay();
    Ilrd failedRecord =
        Ilrd::CreateError(error, info.adUnitId, FormatName(VNAdFormat::Interstitial), interstitialCycleId);
    if (replacement) AddReplacementFields(failedRecord);
    SendAdEvent("OnInterstitialFailedToShowEvent", AdFormat::Interstitial, failedRecord);
    PublisherServices::Group().LogAdFailedEvent(failing.adUuid, info.creativeId, Latency(AdFormat::Interstitial),
                                                std::string(error.CodeName()), error.message);
    if (replacement) {
        isRewardedReplacementInFlight = false;
        replacementRequestedUnitId.clear();
        activeReplacementImpression.reset();
        pendingInterstitialShowAfterFail = false;
        pendingShowInterstitialAdUnitId.clear();
        ReplacementFailed();
        return;
    }
    interstitialShowRequestedAt.reset();
    OnVantorAdsInterstitialAdShowFailedEvent.Invoke();
}

// Rewarded videos.

void VNAdvertisementManager::RewardedLoaded(const AdInfo& info) {
    Log::Info("[VNADS-EVENTS] OnRewardedVideoLoadedEvent: {}", info.adUnitId);
    loadedEcpmByAdUnit.insert_or_assign(info.adUnitId, info.revenue * kThousand);
    noFillGuardBlockReported = false;
    lastRewardedPresenceAt = Now();
    std::optional<double> loadedMultiplier;
    if (PostBid(AdFormat::Rewarded)) {
        loadedMultiplier = ChainUnitLoaded(AdFormat::Rewarded, info);
    } else if (info.adUnitId != rewardedVideoAdUnit) {
        rewardedStatus[info.adUnitId] = true;
        if (info.adUnitId == rewardedTiers.high) RequestRewardedAd(rewardedTiers.mid);
        if (info.adUnitId == rewardedTiers.mid) RequestRewardedAd(rewardedTiers.normal);
    }
    rewardedRequestTimerIndex = 0;
    SendAdEvent("OnRewardedVideoLoadedEvent", AdFormat::Rewarded,
                Ilrd::CreateIlrd(info, FormatName(VNAdFormat::RewardedAd), rewardedAdCycleId, true),
                PostBidFields::WithFloorEcpm, loadedMultiplier);
    PublisherGroupAnalytics& group = PublisherServices::Group();
    group.LogAdLoadedEvent(rewardedPlacement.adUuid, info.creativeId, info.latencyMilliseconds);
    group.LogAdLoadedDetailsEvent(info.adUnitId, rewardedPlacement.adUuid, info.networkName, TQAdFormat::Rewarded,
                                  info.revenue);
    OnVantorAdsRewardedVideoLoadedEvent.Invoke(info.networkName);
}

void VNAdvertisementManager::RewardedLoadFailed(const std::string& adUnitId, const AdError& error) {
    Log::Info("[VNADS-EVENTS] OnRewardedVideoFailedEvent: {}", error.message);
    if (PostBidAdUnitManager* chain = PostBid(AdFormat::Rewarded)) {
        // A unit outside the chain is not tried again.
        rewardedStatus[adUnitId] = false;
        if (chain->GetUnit(adUnitId)) Run(Retry(AdFormat::Rewarded, adUnitId));
    } else if (adUnitId == rewardedVideoAdUnit) {
        Run(Retry(AdFormat::Rewarded, ""));
    } else {
        rewardedStatus[adUnitId] = false;
        Run(Retry(AdFormat::Rewarded, adUnitId));
    }
    SendAdEvent("OnRewardedVideoFailedEvent", AdFormat::Rewarded,
                Ilrd::CreateError(error, adUnitId, FormatName(VNAdFormat::RewardedAd), rewardedAdCycleId),
                PostBidFields::LoadFailure);
    PublisherServices::Group().LogAdLoadFailedEvent(rewardedPlacement.adUuid, Latency(AdFormat::Rewarded),
                                                    std::string(error.CodeName()), error.message);
    // As the publisher counts it, a video that could not load is one that failed to show.
    rewardedPlacement.VideoFailedToPlay();
    rewardedPlacement = VantorRewardedAd::RefreshAd();
    OnVantorAdsRewardedVideoFailedEvent.Invoke(adUnitId, error.message);
}

std::string VNAdvertisementManager::RewardedUnitToShow() const {
    if (PostBid(AdFormat::Rewarded)) {
        const PostBidAdUnitState* unit = ReadyChainUnit(AdFormat::Rewarded);
        return unit ? unit->Id : std::string();
    }
    AdMediation& mediation = AdServices::Mediation();
    if (IsTierFlow(AdFormat::Rewarded)) {
        for (const std::string* tier : {&rewardedTiers.high, &rewardedTiers.mid, &rewardedTiers.normal}) {
            if (!tier->empty() && mediation.IsReady(AdFormat::Rewarded, *tier)) return *tier;
        }
        return {};
    }
    return mediation.IsReady(AdFormat::Rewarded, rewardedVideoAdUnit) ? rewardedVideoAdUnit : std::string();
}

bool VNAdvertisementManager::IsRewardedVideoAvailable() const {
    if (!IsMediationReady()) return false;
    if (!RewardedUnitToShow().empty()) return true;
    if (!Remote().GetBool("plarvok_rewarded_replacement_no_fill_enabled", false)) return false;
    const std::string interstitial = ReadyInterstitialUnit();
    return !interstitial.empty() && !NoFillGuardBlocks(interstitial);
}

// Interstitials in place of rewarded videos.

std::string VNAdvertisementManager::ReadyInterstitialUnit() const {
    if (PostBid(AdFormat::Interstitial)) {
        const PostBidAdUnitState* unit = ReadyChainUnit(AdFormat::Interstitial);
        return unit ? unit->Id : std::string();
    }
    AdMediation& mediation = AdServices::Mediation();
    if (IsTierFlow(AdFormat::Interstitial)) {
        for (const std::string* tier : {&interTiers.high, &interTiers.mid}) {
            if (IsLoaded(AdFormat::Interstitial, *tier) && mediation.IsReady(AdFormat::Interstitial, *tier)) {
                return *tier;
            }
        }
        return mediation.IsReady(AdFormat::Interstitial, interTiers.normal) ? interTiers.normal : std::string();
    }
    return mediation.IsReady(AdFormat::Interstitial, interstitialAdUnit) ? interstitialAdUnit : std::string();
}

double VNAdvertisementManager::LoadedEcpm(const std::string& adUnitId) const {
    const auto found = loadedEcpmByAdUnit.find(adUnitId);
    return found == loadedEcpmByAdUnit.end() ? 0 : found->second;
}

bool VNAdvertisementManager::NoFillGuardBlocks(const std::string& interstitialUnit) const {
    const double multiplier = Remote().GetDouble("plarvok_rewarded_replacement_no_fill_ecpm_multiplier", 0.0);
    const int timeout = Remote().GetInt("plarvok_rewarded_replacement_no_fill_timeout_seconds", 60);
    const double drought = Now() - lastRewardedPresenceAt;
    const double interEcpm = LoadedEcpm(interstitialUnit);
    const double average = recentEcpms.RewardedAverage();
    const bool blocks = multiplier > 0 && !(timeout >= 1 && drought >= timeout) && RecentEcpms::IsValid(interEcpm) &&
                        average > 0 && interEcpm <= multiplier * average;
    if (!blocks) {
        noFillGuardBlockReported = false;
        return false;
    }
    if (!std::exchange(noFillGuardBlockReported, true)) {
        Log::Info(
            "[RW-REPLACEMENT] No-fill replacement blocked by ecpm guard. inter {:.2f} <= rewarded avg {:.2f} x "
            "{:.2f}",
            interEcpm, average, multiplier);
        SendPublisherEvent("rw_replacement_no_fill_guard_blocked", AnalyticsService::kNoLevel,
                           {{"ad_unit_id", interstitialUnit},
                            {"inter_ecpm", interEcpm},
                            {"recent_rw_ecpm_avg", average},
                            {"guard_multiplier", multiplier},
                            {"drought_seconds", static_cast<int>(drought)}});
    }
    return true;
}

std::optional<std::pair<std::string, std::string>> VNAdvertisementManager::ReplacementUnit() const {
    const bool onEcpm = Remote().GetBool("plarvok_rewarded_replacement_enabled", false);
    const bool onNoFill = Remote().GetBool("plarvok_rewarded_replacement_no_fill_enabled", false);
    if (!onEcpm && !onNoFill) return std::nullopt;
    const std::string interstitial = ReadyInterstitialUnit();
    if (interstitial.empty()) return std::nullopt;
    const std::string rewarded = RewardedUnitToShow();
    if (!rewarded.empty()) {
        const double multiplier = Remote().GetDouble("plarvok_rewarded_replacement_ecpm_multiplier", 1.0);
        const double interEcpm = LoadedEcpm(interstitial);
        const double rewardedEcpm = LoadedEcpm(rewarded);
        if (!onEcpm || interEcpm <= 0 || rewardedEcpm <= 0 || interEcpm <= multiplier * rewardedEcpm) {
            return std::nullopt;
        }
        Log::Info("[RW-REPLACEMENT] Replacement eligible. inter {:.2f} > rewarded {:.2f} x {:.2f}", interEcpm,
                  rewardedEcpm, multiplier);
        return std::pair(interstitial, std::string("ecpm"));
    }
    if (!onNoFill || NoFillGuardBlocks(interstitial)) return std::nullopt;
    Log::Info("[RW-REPLACEMENT] No rewarded ready. Interstitial eligible as no-fill replacement, unit: {}",
              interstitial);
    return std::pair(interstitial, std::string("no_fill"));
}

bool VNAdvertisementManager::IsEligibleForReplacement(const std::string& interstitialUnit) const {
    const std::string rewarded = RewardedUnitToShow();
    if (rewarded.empty()) {
        return Remote().GetBool("plarvok_rewarded_replacement_no_fill_enabled", false) &&
               !NoFillGuardBlocks(interstitialUnit);
    }
    const double multiplier = Remote().GetDouble("plarvok_rewarded_replacement_ecpm_multiplier", 1.0);
    const double interEcpm = LoadedEcpm(interstitialUnit);
    const double rewardedEcpm = LoadedEcpm(rewarded);
    return Remote().GetBool("plarvok_rewarded_replacement_enabled", false) && interEcpm > 0 && rewardedEcpm > 0 &&
           interEcpm > multiplier * rewardedEcpm;
}

void VNAdvertisementManager::ReplacementFailed() {
    const std::string unit = RewardedUnitToShow();
    if (!unit.empty()) {
        Log::Info("[RW-REPLACEMENT] Replacement show failed. Falling back to rewarded, unit: {}", unit);
        rewardedShowRequestedAt = Now();
        AdServices::Mediation().Show(AdFormat::Rewarded, unit, "");
        return;
    }
    Log::Info("[RW-REPLACEMENT] Replacement show failed. No rewarded ad to fall back to");
    rewardedShowRequestedAt.reset();
    rewardedPlacement.VideoFailedToPlay();
    rewardedPlacement = VantorRewardedAd::RefreshAd();
    if (rewardedAdResultCallback) rewardedAdResultCallback(VNRewardedAdResult::Failed);
    OnVantorAdsRewardedVideoFailedToPlayEvent.Invoke();
}

void VNAdvertisementManager::ShowRewardedVideo(RewardedAdCategory category, RewardedAdSource source,
                                               const std::string& item) {
    if (!IsMediationReady()) return;
    rewardedPlacement.ShowTapped(WireText(category), WireText(source), item);
    if (isRewardedReplacementInFlight) {
        if (!AdServices::Mediation().IsReady(AdFormat::Interstitial, replacementRequestedUnitId)) {
            Log::Info("[RW-REPLACEMENT] showRewardedVideo ignored, replacement already in progress");
            return;
        }
    }
    rewardedShowRequestedAt = Now();
    isRewardedReplacementInFlight = false;
    replacementRequestedUnitId.clear();
    if (const auto replacement = ReplacementUnit()) {
        const auto& [unit, reason] = *replacement;
        replacementRequestedUnitId = unit;
        isRewardedReplacementInFlight = true;
        activeReplacementImpression = ReplacementImpression{.adUnitId = unit,
                                                            .category = std::string(WireText(category)),
                                                            .source = std::string(WireText(source)),
                                                            .item = item,
                                                            .adUuid = rewardedPlacement.adUuid,
                                                            .reason = reason};
        Log::Info("[RW-REPLACEMENT] showRewardedVideo showing interstitial instead, unit: {}", unit);
        AdServices::Mediation().Show(AdFormat::Interstitial, unit, item);
        return;
    }
    const std::string unit = RewardedUnitToShow();
    if (unit.empty()) return;
    isRewardAvailable = false;
    AdServices::Mediation().Show(AdFormat::Rewarded, unit, item);
}

void VNAdvertisementManager::RewardedDisplayed(const AdInfo& info) {
    isRewardAvailable = false;
    lastRewardedPresenceAt = Now();
    if (PostBidAdUnitManager* chain = PostBid(AdFormat::Rewarded)) chain->SetCycleStartUnit(info.adUnitId);
    if (info.adUnitId != rewardedVideoAdUnit) rewardedStatus[info.adUnitId] = false;
    recentEcpms.Add(AdFormat::Rewarded, info.revenue * kThousand);
    const Ilrd shownRecord = Ilrd::CreateIlrd(info, FormatName(VNAdFormat::RewardedAd), rewardedAdCycleId, true);
    rewardedPlacement.VideoShown(shownRecord);
    SendAdEvent("OnRewardedVideoShownEvent", AdFormat::Rewarded, shownRecord, PostBidFields::Shown);
    OnVantorAdsRewardedVideoShownEvent.Invoke();
}

void VNAdvertisementManager::RewardedHidden(const AdInfo& info) {
    Log::Info("[VNADS-EVENTS] OnRewardedVideoClosedEvent: {}", info.adUnitId);
    VantorRewardedAd closing = rewardedPlacement;
    rules.RewardedClosed(Now(), Level());
    if (PostBidAdUnitManager* chain = PostBid(AdFormat::Rewarded)) {
        chain->SetCycleStartUnit(info.adUnitId);
        rewardedStatus[info.adUnitId] = false;
        if (const PostBidAdUnitState* refill = FirstUnitWithoutAd(AdFormat::Rewarded, chain->CycleStartIndex())) {
            Log::Info("[POSTBID] Rewarded closed. Requesting unit[{}] to refill (from cycle start)", refill->Index);
            RequestRewardedAd(refill->Id);
        }
    } else if (info.adUnitId == rewardedVideoAdUnit) {
        RequestRewardedAd(rewardedVideoAdUnit);
    } else {
        rewardedStatus[info.adUnitId] = false;
        RequestRewardedAd(rewardedTiers.high);
    }
    std::optional<std::int64_t> displayMilliseconds;
    if (rewardedShowRequestedAt) displayMilliseconds = std::llround((Now() - *rewardedShowRequestedAt) * kThousand);
    rewardedShowRequestedAt.reset();
    bool grantedOnDismiss = false;
    if (!isRewardAvailable && Remote().GetBool("plarvok_rewarded_grant_on_dismiss_enabled", false)) {
        isRewardAvailable = true;
        grantedOnDismiss = true;
        Log::Info("[RW-GRANT] Granting reward on dismiss");
        OnVantorAdsRewardedVideoReceivedRewardEvent.Invoke(info.networkName);
    }
    const bool finished = std::exchange(isRewardAvailable, false);
    PublisherCore::CountRewardedShown();
    if (!finished) {
        closing.VideoSkipped();
        if (rewardedPlacement.adUuid == closing.adUuid) rewardedPlacement = VantorRewardedAd::RefreshAd();
    }
    if (rewardedAdResultCallback) {
        rewardedAdResultCallback(finished ? VNRewardedAdResult::Finished : VNRewardedAdResult::Skipped);
    }
    Ilrd closedRecord = Ilrd::CreateIlrd(info, FormatName(VNAdFormat::RewardedAd), rewardedAdCycleId, false);
    closedRecord.displayDurationMs = displayMilliseconds;
    if (grantedOnDismiss) closedRecord.grantedOnDismiss = true;
    SendAdEvent("OnRewardedVideoClosedEvent", AdFormat::Rewarded, closedRecord);
    OnVantorAdsRewardedVideoClosedEvent.Invoke();
}

void VNAdvertisementManager::RewardedDisplayFailed(const AdInfo& info, const AdError& error) {
    Log::Info("[VNADS-EVENTS] OnRewardedVideoFailedToPlayEvent: {}", error.message);
    if (PostBidAdUnitManager* chain = PostBid(AdFormat::Rewarded)) {
        rewardedStatus[info.adUnitId] = false;
        if (const PostBidAdUnitState* failed = chain->GetUnit(info.adUnitId)) {
            for (const PostBidAdUnitState* previous = chain->GetPreviousUnit(failed); previous;
                 previous = chain->GetPreviousUnit(previous)) {
                if (!IsUnitReady(AdFormat::Rewarded, previous->Id)) continue;
                Log::Info("[POSTBID] Rewarded show fail for unit[{}]. Fallback to unit[{}]", failed->Index,
                          previous->Index);
                AdServices::Mediation().Show(AdFormat::Rewarded, previous->Id, info.placement);
                return;
            }
            if (const PostBidAdUnitState* refill = FirstUnitWithoutAd(AdFormat::Rewarded, 0)) {
                pendingRewardedShowAfterFail = true;
                pendingShowRewardedAdUnitId = refill->Id;
                Log::Info("[POSTBID] Rewarded show fail, no fallback. Requesting unit[{}]", refill->Index);
                RequestRewardedAd(refill->Id);
                return;
            }
            Run(Retry(AdFormat::Rewarded, info.adUnitId));
        }
    } else if (info.adUnitId == rewardedVideoAdUnit) {
        RequestRewardedAd(rewardedVideoAdUnit);
    } else {
        rewardedStatus[info.adUnitId] = false;
        RequestRewardedAd(info.adUnitId == rewardedTiers.high ? rewardedTiers.mid : rewardedTiers.high);
    }
    rewardedShowRequestedAt.reset();
    if (rewardedAdResultCallback) rewardedAdResultCallback(VNRewardedAdResult::Failed);
    SendAdEvent("OnRewardedVideoFailedToPlayEvent", AdFormat::Rewarded,
                Ilrd::CreateError(error, info.adUnitId, FormatName(VNAdFormat::RewardedAd), rewardedAdCycleId));
    PublisherServices::Group().LogAdFailedEvent(rewardedPlacement.adUuid, info.creativeId, Latency(AdFormat::Rewarded),
                                                std::string(error.CodeName()), error.message);
    OnVantorAdsRewardedVideoFailedToPlayEvent.Invoke();
}

// Gating.

AdShowResult VNAdvertisementManager::ShouldShowInterstitialResult() {
    EventParams report;
    const AdShowResult result = rules.Decide(Now(), Level(), isAdFreeDay, report);
    if (result == AdShowResult::AdFreePeriod) {
        const std::int64_t days =
            (PublisherServices::Times().Timestamp() - PublisherServices::Times().FirstInstallTime()) /
            kMillisecondsPerDay;
        report.Set("days_since_install", static_cast<int>(days));
        report.Set("ad_free_days", Remote().GetInt("ad_free_days", 1));
    }
    SendPublisherEvent("ads_interstitial_rule_check", Level(), report);
    return result;
}

// Reports.

long long VNAdvertisementManager::Latency(AdFormat format) const {
    const double since = format == AdFormat::Rewarded ? rewardedRequestedAt
                         : format == AdFormat::Banner ? bannerRequestedAt
                                                      : interstitialRequestedAt;
    return std::llround((Now() - since) * kThousand);
}

std::string_view FormatName(VNAdFormat format) {
    switch (format) {
        case VNAdFormat::Interstitial: return "Fullscreen";
        case VNAdFormat::RewardedAd: return "Rewarded Video";
        case VNAdFormat::Banner: return "Banner";
    }
    return "";
}

VNAdFormat VNAdFormatOf(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return VNAdFormat::Interstitial;
        case AdFormat::Rewarded: return VNAdFormat::RewardedAd;
        case AdFormat::Banner: return VNAdFormat::Banner;
    }
    return VNAdFormat::Interstitial;
}

void VNAdvertisementManager::SendAdEvent(std::string_view name, AdFormat format, Ilrd record, PostBidFields postBid,
                                         std::optional<double> floorMultiplier) {
    if (postBid != PostBidFields::None) AddPostBidFields(record, format, postBid, floorMultiplier);
    if (format != AdFormat::Banner) AddRecentEcpms(record);
    PublisherServices::Analytics().SendAdEvent(name, Ilrd::ConvertToJson(record));
}

void VNAdvertisementManager::AddPostBidFields(Ilrd& record, AdFormat format, PostBidFields fields,
                                              std::optional<double> floorMultiplier) const {
    PostBidAdUnitManager* chain = PostBid(format);
    PostBidAdUnitState* unit = chain ? chain->GetUnit(record.adUnitId) : nullptr;
    if (!unit || unit->PostbidAdUnitName.empty()) return;
    record.adUnitName = unit->PostbidAdUnitName;
    if (unit->DynamicMultiplierEnabled) {
        double multiplier = floorMultiplier.value_or(unit->FloorMultiplier);
        if (fields == PostBidFields::Shown) {
            multiplier = unit->LastLoadFloorMultiplier > 0 ? unit->LastLoadFloorMultiplier : unit->FloorMultiplier;
        }
        multiplier = PostBidAdUnitManager::NormalizeFloorMultiplier(multiplier);
        if (multiplier > 0) record.floorMultiplier = multiplier;
    }
    if (fields == PostBidFields::WithFloorEcpm && record.floorMultiplier) {
        if (const PostBidAdUnitState* previous = chain->GetPreviousUnit(unit); previous && previous->LastECPM > 0) {
            record.previousECPM = previous->LastECPM;
            record.floorECPM = previous->LastECPM * *record.floorMultiplier;
        }
    }
    if (fields == PostBidFields::LoadFailure) {
        record.consecutiveFailCycles = unit->ConsecutiveFailCycles + 1;
        record.maxConsecutiveFailCycles = unit->MaxConsecutiveFailCycles;
    }
}

void VNAdvertisementManager::AddReplacementFields(Ilrd& record) const {
    if (!activeReplacementImpression) return;
    record.isRewardedReplacement = true;
    record.replacementReason = activeReplacementImpression->reason;
}

void VNAdvertisementManager::AddRecentEcpms(Ilrd& record) const {
    if (const auto& ecpms = recentEcpms.Of(AdFormat::Interstitial); !ecpms.empty()) {
        record.recentInterstitialEcpms = ecpms;
    }
    if (const auto& ecpms = recentEcpms.Of(AdFormat::Rewarded); !ecpms.empty()) record.recentRewardedEcpms = ecpms;
}

void VNAdvertisementManager::ReportRevenue(AdFormat format, const AdInfo& info) {
    const std::string formatName(FormatName(VNAdFormatOf(format)));
    AdRevenueReport attribution{
        .source = std::string(kMediationPlatform),
        .revenue = info.revenue,
        .currency = "USD",
        .networkName = info.networkName,
        .adUnitId = info.adUnitId,
        .placement = info.placement,
        .adFormat = std::string(EnumName(format)),
        .extras = {
            {"ad_format", formatName}, {"network_placement", info.networkPlacement}, {"creative_id", info.creativeId}}};
    auto& extras = attribution.extras;
    TQAdFormat groupFormat = TQAdFormat::Unknown;
    std::optional<std::string> impressionId;
    if (format == AdFormat::Rewarded) {
        rewardedPlacement.Impression();
        extras.insert(extras.end(), {{"ad_uuid", rewardedPlacement.adUuid},
                                     {"ad_placement_category", rewardedPlacement.category},
                                     {"ad_placement_source", rewardedPlacement.source},
                                     {"ad_placement_item", rewardedPlacement.item}});
        groupFormat = TQAdFormat::Rewarded;
        impressionId = rewardedPlacement.adUuid;
    } else if (format == AdFormat::Interstitial) {
        if (activeReplacementImpression && activeReplacementImpression->adUnitId == info.adUnitId) {
            // The interstitial stood in for a video, and its revenue goes as the video's.
            const ReplacementImpression& impression = *activeReplacementImpression;
            extras.insert(extras.end(), {{"is_rewarded_replacement", "true"},
                                         {"replacement_reason", impression.reason},
                                         {"ad_uuid", impression.adUuid},
                                         {"ad_placement_category", impression.category},
                                         {"ad_placement_source", impression.source},
                                         {"ad_placement_item", impression.item}});
        } else {
            interstitialPlacement.Impression();
            extras.insert(extras.end(), {{"ad_uuid", interstitialPlacement.adUuid},
                                         {"ad_placement_source", interstitialPlacement.source}});
        }
        groupFormat = TQAdFormat::Interstitial;
        impressionId = interstitialPlacement.adUuid;
    } else {
        groupFormat = TQAdFormat::Banner;
    }
    PublisherServices::Analytics().TrackAdRevenue(attribution);
    RevenueForwardingUtils::GetInstance(Remote().GetDouble("rev_fw_threshold", 1000.0),
                                        Remote().GetInt("rev_fw_frequency_percentage", 10))
        .UpdateRevenue(info.revenue);
    // The lifetime revenue is the publisher's to keep: it reaches the game's count through the revenue adapter.
    PublisherCore::LogLtv(info.revenue);
    const EventParams impression{{"ad_platform", std::string(kMediationPlatform)},
                                 {"ad_source", info.networkName},
                                 {"ad_unit_name", info.adUnitId},
                                 {"ad_format", formatName},
                                 {"value", info.revenue},
                                 {"currency", std::string("USD")}};
    SendPublisherEvent("ad_impression", Level(), impression);
    SendPublisherEvent("custom_ad_impression", Level(), impression);
    PublisherServices::Group().LogAdImpressionEvent(info.adUnitId, impressionId, groupFormat, info.networkName,
                                                    info.networkPlacement, info.revenue, info.revenuePrecision);
}

}  // namespace zarv

namespace zarv {

// Banners.

void VNAdvertisementManager::LoadBanner(bool autoShow) {
    if (!IsMediationReady()) return;
    isBannerAutoShowEnabled = autoShow;
    Run(BannerLoadRoutine());
}

Task<> VNAdvertisementManager::BannerLoadRoutine() {
    co_await Until([this] { return isMediationInitialized; });
    if (PublisherServices::Times().Timestamp() - mediationInitializeTime <= kBannerSettleMilliseconds) {
        co_await Delay(kBannerSettleSeconds, Clock::Real);
    }
    RequestBanner();
    if (!bannerBackgroundColor.empty() && IsHtmlColor(bannerBackgroundColor)) {
        AdServices::Mediation().SetBannerBackground(bannerAdUnit, bannerBackgroundColor);
    }
}

void VNAdvertisementManager::RequestBanner() {
    Log::Info("[VNADS-EVENTS] RequestBanner");
    if (bannerAdUnit.empty()) return;
    ++bannerAdCycleId;
    SendAdEvent("OnBannerRequested", AdFormat::Banner,
                Ilrd::CreateIlrd(bannerAdUnit, FormatName(VNAdFormat::Banner), bannerAdCycleId));
    PublisherServices::Group().LogAdLoadEvent(bannerAdUnit);
    bannerRequestedAt = Now();
    // No header-bidding slot is configured, so the banner is made at once.
    AdServices::Mediation().CreateBanner(bannerAdUnit, kBannerPlacement, isAdaptiveBannerEnabled);
}

void VNAdvertisementManager::BannerLoaded(const AdInfo& info) {
    Log::Info("[VNADS-EVENTS] OnAdLoadedEvent: {}", info.adUnitId);
    bannerRequestTimerIndex = 0;
    SendAdEvent("OnAdLoadedEvent", AdFormat::Banner,
                Ilrd::CreateIlrd(info, FormatName(VNAdFormat::Banner), bannerAdCycleId, false));
    PublisherGroupAnalytics& group = PublisherServices::Group();
    group.LogAdLoadedEvent(std::nullopt, info.creativeId, info.latencyMilliseconds);
    group.LogAdLoadedDetailsEvent(bannerAdUnit, std::nullopt, info.networkName, TQAdFormat::Banner, info.revenue);
    OnVantorAdsAdLoadedEvent.Invoke();
    if (isBannerAutoShowEnabled) ShowBanner();
}

void VNAdvertisementManager::BannerLoadFailed(const AdError& error) {
    Log::Info("[VNADS-EVENTS] OnAdFailedEvent: {}", error.message);
    Run(RetryBanner());
    SendAdEvent("OnAdFailedEvent", AdFormat::Banner,
                Ilrd::CreateError(error, bannerAdUnit, FormatName(VNAdFormat::Banner), bannerAdCycleId));
    PublisherServices::Group().LogAdLoadFailedEvent(std::nullopt, Latency(AdFormat::Banner),
                                                    std::string(error.CodeName()), error.message);
    OnVantorAdsAdFailedEvent.Invoke(error.message);
}

Task<> VNAdvertisementManager::RetryBanner() {
    if (timers.empty()) {
        Log::Error("VNAdvertisementManager has not been initialized!");
        co_return;
    }
    co_await Delay(timers[std::size_t(bannerRequestTimerIndex) % timers.size()], Clock::Real);
    bannerRequestTimerIndex = (bannerRequestTimerIndex + 1) % int(timers.size());
    LoadBanner(true);
}

void VNAdvertisementManager::ShowBanner() {
    AdServices::Mediation().Show(AdFormat::Banner, bannerAdUnit, kBannerPlacement);
}

void VNAdvertisementManager::HideBanner() {
    AdServices::Mediation().HideBanner(bannerAdUnit);
}

void VNAdvertisementManager::DestroyBanner() {
    AdServices::Mediation().DestroyBanner(bannerAdUnit);
}

float VNAdvertisementManager::GetBannerHeight() const {
    if (!IsMediationReady()) return -1;
    return AdServices::Mediation().AdaptiveBannerHeight() * kUnitsPerDp * Screen::Scale();
}

AdShowResult VNAdvertisementManager::ShouldShowBanner() {
    EventParams report;
    const AdShowResult result = bannerRules.Decide(isAdFreeDay, report);
    if (result == AdShowResult::AdFreePeriod) {
        const std::int64_t days =
            (PublisherServices::Times().Timestamp() - PublisherServices::Times().FirstInstallTime()) /
            kMillisecondsPerDay;
        report.Set("days_since_install", static_cast<int>(days));
        report.Set("ad_free_days", Remote().GetInt("ad_free_days", 1));
    }
    SendPublisherEvent("ads_banner_rule_check", AnalyticsService::kNoLevel, report);
    return result;
}

// The review prompt. Nothing switches it on, so both ways in end at the switch.

void VNAdvertisementManager::ShowRateUs() {
    rateUs.ShowRateUs(Level(), Now());
}

void VNAdvertisementManager::OnLevelCompleted() {
    rateUs.OnLevelCompleted(Level(), Now());
}

}  // namespace zarv
