#include "game/ads/vn_advertisement_manager.h"

#include <cmath>

#include "engine/async/wait.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "game/ads/revenue_forwarding_utils.h"
#include "game/app/ads/ltv_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "platform/ads/ad_services.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

constexpr double kLoadStepSeconds = 1;
constexpr double kTickSeconds = 1;
constexpr double kThousand = 1000;
constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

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
    timers = ParseRetryPeriods(Remote().GetText("retry_periods", "2,4,8,16"));
    RevenueForwardingUtils::GetInstance(Remote().GetDouble("rev_fw_threshold", 1000.0),
                                        Remote().GetInt("rev_fw_frequency_percentage", 10));
    LtvManager::GetInstance();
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
    Log::Info("[MEDIATION] Starting mediation initialization with consent: consent_disabled");
    hasInitMediationStarted = true;
    isMediationInitialized = false;
    AdMediation& mediation = AdServices::Mediation();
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
        SendPublisherEvent("OnSdkInitializedEvent", AnalyticsService::kNoLevel);
        OnVantorAdsSdkInitializedEvent.Invoke();
    }));
}

void VNAdvertisementManager::OnAdLoaded(AdFormat format, const AdInfo& info) {
    ExecuteOnMainThread(WhileAlive(this, [this, format, info] {
        if (format == AdFormat::Interstitial) InterstitialLoaded(info);
        if (format == AdFormat::Rewarded) RewardedLoaded(info);
    }));
}

void VNAdvertisementManager::OnAdLoadFailed(AdFormat format, const std::string& adUnitId, const AdError& error) {
    ExecuteOnMainThread(WhileAlive(this, [this, format, adUnitId, error] {
        if (format == AdFormat::Interstitial) InterstitialLoadFailed(adUnitId, error);
        if (format == AdFormat::Rewarded) RewardedLoadFailed(adUnitId, error);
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
        const bool rewarded = format == AdFormat::Rewarded;
        SendAdEvent(rewarded ? "OnRewardedVideoClickedEvent" : "OnInterstitialClickedEvent", format, info,
                    rewarded ? rewardedAdCycleId : interstitialCycleId);
        (rewarded ? OnVantorAdsRewardedVideoClickedEvent : OnVantorAdsInterstitialClickedEvent).Invoke();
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
        SendAdEvent("OnRewardedVideoReceivedRewardEvent", AdFormat::Rewarded, info, rewardedAdCycleId);
        OnVantorAdsRewardedVideoReceivedRewardEvent.Invoke(info.networkName);
    }));
}

void VNAdvertisementManager::OnRevenuePaid(AdFormat format, const AdInfo& info) {
    ExecuteOnMainThread(WhileAlive(this, [this, format, info] { ReportRevenue(format, info); }));
}

// Loading.

Task<> VNAdvertisementManager::LoadRoutine() {
    rules.Init(Remote(), PublisherServices::Times().TotalTimeSpent());
    if (rules.IsLocked()) Run(TickFirstDelay());
    co_await Delay(kLoadStepSeconds, Clock::Real);
    const auto firstOf = [this](AdFormat format, const std::string& fallback) {
        return IsTierFlow(format) && !TiersOf(format).high.empty() ? TiersOf(format).high : fallback;
    };
    if (!initConfig || initConfig->loadInterstitial) {
        RequestInterstitial(firstOf(AdFormat::Interstitial, interstitialAdUnit));
    }
    co_await Delay(kLoadStepSeconds, Clock::Real);
    if (!initConfig || initConfig->loadRewarded) RequestRewardedAd(firstOf(AdFormat::Rewarded, rewardedVideoAdUnit));
}

Task<> VNAdvertisementManager::TickFirstDelay() {
    // Counted on the frame's own clock, so that the lock and its count are only ever touched by the game's thread.
    do {
        co_await Delay(kTickSeconds, Clock::Real);
    } while (rules.Tick());
}

void VNAdvertisementManager::RequestInterstitial(const std::string& adUnitId) {
    Log::Info("[VNADS-EVENTS] RequestInterstitial: {}", adUnitId);
    if (adUnitId.empty()) return;
    if (adUnitId == interTiers.high) ++interstitialCycleId;
    SendAdEvent("OnInterstitialRequested", AdFormat::Interstitial, {.adUnitId = adUnitId}, interstitialCycleId);
    AdServices::Mediation().Load(AdFormat::Interstitial, adUnitId);
}

void VNAdvertisementManager::RequestRewardedAd(const std::string& adUnitId) {
    Log::Info("[VNADS-EVENTS] RequestRewardedAd: {}", adUnitId);
    if (adUnitId.empty()) return;
    if (adUnitId == rewardedTiers.high) ++rewardedAdCycleId;
    SendAdEvent("OnRewardedRequested", AdFormat::Rewarded, {.adUnitId = adUnitId}, rewardedAdCycleId);
    AdServices::Mediation().Load(AdFormat::Rewarded, adUnitId);
}

Task<> VNAdvertisementManager::Retry(AdFormat format, std::string adUnitId) {
    if (timers.empty()) {
        Log::Error("VNAdvertisementManager has not been initialized!");
        co_return;
    }
    int& index = format == AdFormat::Rewarded ? rewardedRequestTimerIndex : interstitialRequestTimerIndex;
    co_await Delay(timers[std::size_t(index) % timers.size()], Clock::Real);
    index = (index + 1) % int(timers.size());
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

// Interstitials.

void VNAdvertisementManager::InterstitialLoaded(const AdInfo& info) {
    Log::Info("[VNADS-EVENTS] OnInterstitialLoadedEvent: {}", info.adUnitId);
    if (info.adUnitId == interstitialAdUnit) {
        isInterstitialReady = true;
    } else {
        interstitialStatus[info.adUnitId] = true;
        if (info.adUnitId == interTiers.high) RequestInterstitial(interTiers.mid);
        if (info.adUnitId == interTiers.mid) RequestInterstitial(interTiers.normal);
    }
    interstitialRequestTimerIndex = 0;
    SendAdEvent("OnInterstitialLoadedEvent", AdFormat::Interstitial, info, interstitialCycleId);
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
    SendAdEvent("OnInterstitialFailedEvent", AdFormat::Interstitial, {.adUnitId = adUnitId}, interstitialCycleId,
                error.message);
    OnVantorAdsInterstitialFailedEvent.Invoke({.code = error.code, .description = error.message});
}

std::string VNAdvertisementManager::InterstitialUnitToShow() const {
    if (!IsTierFlow(AdFormat::Interstitial)) return interstitialAdUnit;
    for (const std::string* tier : {&interTiers.high, &interTiers.mid}) {
        if (IsLoaded(AdFormat::Interstitial, *tier)) return *tier;
    }
    return interTiers.normal;
}

bool VNAdvertisementManager::IsInterstitialReady() const {
    if (!IsTierFlow(AdFormat::Interstitial)) return isInterstitialReady;
    for (const std::string* tier : {&interTiers.high, &interTiers.mid, &interTiers.normal}) {
        if (IsLoaded(AdFormat::Interstitial, *tier))
            return AdServices::Mediation().IsReady(AdFormat::Interstitial, *tier);
    }
    return false;
}

void VNAdvertisementManager::ShowInterstitial(InterstitialSource source) {
    SendPublisherEvent("ad_placement_interstitial_ad_show_called", Level(),
                       {{"source", std::string(EnumName(source))}});
    interstitialShowRequestedAt = Now();
    AdServices::Mediation().Show(AdFormat::Interstitial, InterstitialUnitToShow(), EnumName(source));
}

void VNAdvertisementManager::InterstitialDisplayed(const AdInfo& info) {
    if (info.adUnitId == interstitialAdUnit) {
        isInterstitialReady = false;
    } else {
        interstitialStatus[info.adUnitId] = false;
    }
    SendAdEvent("OnInterstitialShownEvent", AdFormat::Interstitial, info, interstitialCycleId);
    rules.InterstitialShown(Now(), Level());
    OnVantorAdsInterstitialShownEvent.Invoke();
}

void VNAdvertisementManager::InterstitialHidden(const AdInfo& info) {
    if (info.adUnitId == interstitialAdUnit) {
        isInterstitialReady = false;
        RequestInterstitial(interstitialAdUnit);
    } else {
        interstitialStatus[info.adUnitId] = false;
        RequestInterstitial(interTiers.high);
    }
    SendPublisherEvent("ad_placement_interstitial_ad_closed", Level());
    SendAdEvent("OnInterstitialDismissedEvent", AdFormat::Interstitial, info, interstitialCycleId);
    interstitialShowRequestedAt.reset();
    OnVantorAdsInterstitialDismissedEvent.Invoke();
}

void VNAdvertisementManager::InterstitialDisplayFailed(const AdInfo& info, const AdError& error) {
    Log::Info("[VNADS-EVENTS] OnInterstitialFailedToShowEvent: {}", error.message);
    if (info.adUnitId == interstitialAdUnit) {
        isInterstitialReady = false;
        RequestInterstitial(interstitialAdUnit);
    } else {
        interstitialStatus[info.adUnitId] = false;
        RequestInterstitial(info.adUnitId == interTiers.high ? interTiers.mid : interTiers.high);
    }
    SendPublisherEvent("ad_placement_interstitial_ad_show_failed", Level());
    SendAdEvent("OnInterstitialFailedToShowEvent", AdFormat::Interstitial, info, interstitialCycleId, error.message);
    interstitialShowRequestedAt.reset();
    OnVantorAdsInterstitialAdShowFailedEvent.Invoke();
}

// Rewarded videos.

void VNAdvertisementManager::RewardedLoaded(const AdInfo& info) {
    Log::Info("[VNADS-EVENTS] OnRewardedVideoLoadedEvent: {}", info.adUnitId);
    if (info.adUnitId != rewardedVideoAdUnit) {
        rewardedStatus[info.adUnitId] = true;
        if (info.adUnitId == rewardedTiers.high) RequestRewardedAd(rewardedTiers.mid);
        if (info.adUnitId == rewardedTiers.mid) RequestRewardedAd(rewardedTiers.normal);
    }
    rewardedRequestTimerIndex = 0;
    SendAdEvent("OnRewardedVideoLoadedEvent", AdFormat::Rewarded, info, rewardedAdCycleId);
    OnVantorAdsRewardedVideoLoadedEvent.Invoke(info.networkName);
}

void VNAdvertisementManager::RewardedLoadFailed(const std::string& adUnitId, const AdError& error) {
    Log::Info("[VNADS-EVENTS] OnRewardedVideoFailedEvent: {}", error.message);
    if (adUnitId == rewardedVideoAdUnit) {
        Run(Retry(AdFormat::Rewarded, ""));
    } else {
        rewardedStatus[adUnitId] = false;
        Run(Retry(AdFormat::Rewarded, adUnitId));
    }
    SendAdEvent("OnRewardedVideoFailedEvent", AdFormat::Rewarded, {.adUnitId = adUnitId}, rewardedAdCycleId,
                error.message);
    // As the publisher counts it, a video that could not load is one that failed to show.
    SendPublisherEvent("ad_placement_rewarded_ad_show_failed", Level());
    OnVantorAdsRewardedVideoFailedEvent.Invoke(adUnitId, error.message);
}

std::string VNAdvertisementManager::RewardedUnitToShow() const {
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
    return IsMediationReady() && !RewardedUnitToShow().empty();
}

void VNAdvertisementManager::ShowRewardedVideo(RewardedCategory category, RewardedSource source,
                                               const std::string& item) {
    if (!IsMediationReady()) return;
    SendPublisherEvent(
        "ad_placement_rewarded_ad_tapped", Level(),
        {{"category", std::string(EnumName(category))}, {"source", std::string(EnumName(source))}, {"item", item}});
    const std::string unit = RewardedUnitToShow();
    if (unit.empty()) return;
    rewardedShowRequestedAt = Now();
    isRewardAvailable = false;
    AdServices::Mediation().Show(AdFormat::Rewarded, unit, item);
}

void VNAdvertisementManager::RewardedDisplayed(const AdInfo& info) {
    isRewardAvailable = false;
    if (info.adUnitId != rewardedVideoAdUnit) rewardedStatus[info.adUnitId] = false;
    SendAdEvent("OnRewardedVideoShownEvent", AdFormat::Rewarded, info, rewardedAdCycleId);
    OnVantorAdsRewardedVideoShownEvent.Invoke();
}

void VNAdvertisementManager::RewardedHidden(const AdInfo& info) {
    Log::Info("[VNADS-EVENTS] OnRewardedVideoClosedEvent: {}", info.adUnitId);
    rules.RewardedClosed(Now(), Level());
    if (info.adUnitId == rewardedVideoAdUnit) {
        RequestRewardedAd(rewardedVideoAdUnit);
    } else {
        rewardedStatus[info.adUnitId] = false;
        RequestRewardedAd(rewardedTiers.high);
    }
    rewardedShowRequestedAt.reset();
    bool grantedOnDismiss = false;
    if (!isRewardAvailable && Remote().GetBool("plarvok_rewarded_grant_on_dismiss_enabled", false)) {
        isRewardAvailable = true;
        grantedOnDismiss = true;
        Log::Info("[RW-GRANT] Granting reward on dismiss");
        OnVantorAdsRewardedVideoReceivedRewardEvent.Invoke(info.networkName);
    }
    const bool finished = std::exchange(isRewardAvailable, false);
    if (!finished) SendPublisherEvent("ad_placement_rewarded_ad_skipped", Level());
    if (rewardedAdResultCallback) {
        rewardedAdResultCallback(finished ? VNRewardedAdResult::Finished : VNRewardedAdResult::Skipped);
    }
    SendAdEvent(grantedOnDismiss ? "OnRewardedVideoClosedEvent:grantedOnDismiss" : "OnRewardedVideoClosedEvent",
                AdFormat::Rewarded, info, rewardedAdCycleId);
    OnVantorAdsRewardedVideoClosedEvent.Invoke();
}

void VNAdvertisementManager::RewardedDisplayFailed(const AdInfo& info, const AdError& error) {
    Log::Info("[VNADS-EVENTS] OnRewardedVideoFailedToPlayEvent: {}", error.message);
    if (info.adUnitId == rewardedVideoAdUnit) {
        RequestRewardedAd(rewardedVideoAdUnit);
    } else {
        rewardedStatus[info.adUnitId] = false;
        RequestRewardedAd(info.adUnitId == rewardedTiers.high ? rewardedTiers.mid : rewardedTiers.high);
    }
    rewardedShowRequestedAt.reset();
    if (rewardedAdResultCallback) rewardedAdResultCallback(VNRewardedAdResult::Failed);
    SendAdEvent("OnRewardedVideoFailedToPlayEvent", AdFormat::Rewarded, info, rewardedAdCycleId, error.message);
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

std::string_view VNAdvertisementManager::FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "Fullscreen";
        case AdFormat::Rewarded: return "Rewarded Video";
        case AdFormat::Banner: return "Banner";
    }
    return "";
}

void VNAdvertisementManager::SendAdEvent(std::string_view name, AdFormat format, const AdInfo& info, int cycleId,
                                         std::string_view error) {
    EventParams params{
        {"adUnitId", info.adUnitId}, {"adFormat", std::string(FormatName(format))}, {"cycleId", cycleId}};
    if (!info.networkName.empty()) params.Set("networkName", info.networkName);
    if (!info.creativeId.empty()) params.Set("creativeId", info.creativeId);
    if (info.revenue > 0) params.Set("eCPM", info.revenue * kThousand);
    if (!error.empty()) params.Set("errorMessage", std::string(error));
    SendPublisherEvent(name, AnalyticsService::kNoLevel, params);
}

void VNAdvertisementManager::ReportRevenue(AdFormat format, const AdInfo& info) {
    const std::string formatName(FormatName(format));
    PublisherServices::Analytics().SendAttribution("ad_revenue", info.revenue, "USD");
    RevenueForwardingUtils::GetInstance(Remote().GetDouble("rev_fw_threshold", 1000.0),
                                        Remote().GetInt("rev_fw_frequency_percentage", 10))
        .UpdateRevenue(info.revenue);
    LtvManager::GetInstance().UpdateRevenue(static_cast<float>(info.revenue));
    const EventParams impression{{"ad_platform", std::string("local")},
                                 {"ad_source", info.networkName},
                                 {"ad_unit_name", info.adUnitId},
                                 {"ad_format", formatName},
                                 {"value", info.revenue},
                                 {"currency", std::string("USD")}};
    SendPublisherEvent("ad_impression", Level(), impression);
    SendPublisherEvent("custom_ad_impression", Level(), impression);
}

}  // namespace zarv
