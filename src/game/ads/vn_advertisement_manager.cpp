/*
 * Carries the ad wrapper's life cycle and joins the mediation's callbacks to the parts that handle
 * each ad format. Init reads the remote settings into the shared state, OnStart starts the
 * mediation with the key taken there, and OnSdkInitialized launches the loading routine. Callbacks
 * are not handled where they arrive: they become actions on a static queue guarded by a mutex,
 * which OnUpdate drains in order, so the parts are reached from the update. Init has to come
 * before OnStart.
 */
#include "game/ads/vn_advertisement_manager.h"

#include "engine/async/wait.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/scene/object.h"
#include "game/ads/mediation_version_reporter.h"
#include "game/ads/revenue_forwarding_utils.h"
#include "game/app/ads/ltv_manager.h"
#include "platform/ads/ad_services.h"
#include "platform/publisher/publisher_core.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

using ads::Remote;

namespace {

constexpr double kLoadStepSeconds = 1;
constexpr double kTickSeconds = 1;
constexpr std::string_view kDefaultBannerBackground = "#ffffff";

/// The retry waits: whole seconds split at commas, an item that is no number counting as nought.
std::vector<int> ParseRetryPeriods(const std::string& text) {
    // A bad item keeps its place, so the later waits do not move up: "2, x,8" gives {2, 0, 8}.
    std::vector<int> periods;
    for (const std::string_view item : Split(text, ',')) {
        const std::optional<int> seconds = ParseInt(Trim(item));
        periods.push_back(seconds.value_or(0));
    }
    return periods;
}

}  // namespace

VNAdvertisementManager* VNAdvertisementManager::Instance() {
    return instance->Get();
}

void VNAdvertisementManager::ExecuteOnMainThread(std::function<void()> action) {
    // An empty std::function would throw std::bad_function_call when OnUpdate ran it, so it is
    // dropped here.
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
    // A second wrapper has already returned above, so it neither subscribes nor starts the
    // analytics.
    PublisherCore::OnLevelCompleted.Add(this, &VNAdvertisementManager::OnLevelCompleted);
    MediationVersionReporter::ReportNetworkVersions();
    start.StartAnalytics();
}

void VNAdvertisementManager::OnDestroy() {
    // A second wrapper that was turned away is destroyed too, and must not detach the live one or
    // clear its pointers and queue.
    if (Instance() != this) return;
    if (start.IsAttached()) AdServices::Mediation().Detach(*this);
    *IAdWrapper::instance = nullptr;
    *instance = nullptr;
    // The queue is static and outlives the wrapper; without the clearing, whatever still waits
    // would be left for the update of a later one.
    const std::scoped_lock lock(*queueMutex);
    queue->clear();
}

void VNAdvertisementManager::Init(std::optional<AdInitConfig> config) {
    // From here on initConfig holds a value: without a config it is the defaults, with
    // interstitial and rewarded on and the banner off. InitInternal leaves it alone, so
    // LoadRoutine later sees what was asked for here.
    initConfig = config.value_or(AdInitConfig{});
    ads::SendPublisherEvent("ads_init", AnalyticsService::kNoLevel,
                            {{"load_interstitial", initConfig->loadInterstitial},
                             {"load_rewarded", initConfig->loadRewarded},
                             {"load_banner", initConfig->loadBanner}});
    InitInternal();
}

bool VNAdvertisementManager::IsTestFlowComplete() const {
    std::string missing;
    for (const auto& [name, id] :
         {std::pair("TestInterstitialHighAdUnitAndroid", &units.TestInterstitialHighAdUnitAndroid),
          std::pair("TestInterstitialMidAdUnitAndroid", &units.TestInterstitialMidAdUnitAndroid),
          std::pair("TestInterstitialNormalAdUnitAndroid", &units.TestInterstitialNormalAdUnitAndroid),
          std::pair("TestRewardedHighAdUnitAndroid", &units.TestRewardedHighAdUnitAndroid),
          std::pair("TestRewardedMidAdUnitAndroid", &units.TestRewardedMidAdUnitAndroid),
          std::pair("TestRewardedNormalAdUnitAndroid", &units.TestRewardedNormalAdUnitAndroid)}) {
        // Each missing name is added with a comma after it, and the last comma is cut off below.
        // With just the two mid units empty, the report reads
        // "TestInterstitialMidAdUnitAndroid,TestRewardedMidAdUnitAndroid".
        if (id->empty()) missing += fmt::format("{},", name);
    }
    if (missing.empty()) {
        ads::SendPublisherEvent("bidfloor_test_flow_enabled", ads::Level());
        return true;
    }
    missing.pop_back();
    Log::Info("[BIDFLOOR] Bid floor test flow disabled due to missing IDs: {}", missing);
    ads::SendPublisherEvent("bidfloor_test_flow_disabled", ads::Level(), {{"missing_ids", missing}});
    return false;
}

void VNAdvertisementManager::InitInternal() {
    sdkKey = units.AppKey;
    state.isBidFloorEnabled = Remote().GetBool("bidfloor_enabled", false);
    const bool isBidFloorIntEnabled = Remote().GetBool("bidfloor_int_enabled", false);
    const bool isBidFloorRwEnabled = Remote().GetBool("bidfloor_rw_enabled", false);
    // IsTestFlowComplete sends an event whichever way it ends, so it stands second: with the flag
    // off it is not called and nothing is reported.
    const bool isBidFloorTestFlowEnabled =
        Remote().GetBool("bidfloor_test_flow_enabled", false) && IsTestFlowComplete();
    const auto unitOr = [](std::string_view key, const std::string& fallback) {
        // A remote value that is present but empty also gives the built-in id, so an empty remote
        // text cannot blank out a unit.
        std::string id = Remote().GetText(key, fallback);
        return id.empty() ? fallback : id;
    };
    const std::string bannerAdUnit = unitOr("vn_custom_banner_ad_unit_id_android", units.BannerAdUnitAndroid);
    std::string interstitialAdUnit =
        unitOr("vn_custom_interstitial_ad_unit_id_android", units.InterstitialAdUnitAndroid);
    std::string rewardedVideoAdUnit = unitOr("vn_custom_rewarded_ad_unit_id_android", units.RewardedAdUnitAndroid);
    FormatUnits::Tiers interTiers{units.InterstitialHighAdUnitAndroid, units.InterstitialMidAdUnitAndroid,
                                  units.InterstitialNormalAdUnitAndroid};
    FormatUnits::Tiers rewardedTiers{units.RewardedHighAdUnitAndroid, units.RewardedMidAdUnitAndroid,
                                     units.RewardedNormalAdUnitAndroid};
    // The test flow swaps the tier ids and nothing else. The flag given to Configure still needs
    // both bidfloor_enabled and the format's own switch: with bidfloor_int_enabled off it is false
    // for interstitials, while rewarded may still get true.
    if (isBidFloorTestFlowEnabled) {
        interTiers = {units.TestInterstitialHighAdUnitAndroid, units.TestInterstitialMidAdUnitAndroid,
                      units.TestInterstitialNormalAdUnitAndroid};
        rewardedTiers = {units.TestRewardedHighAdUnitAndroid, units.TestRewardedMidAdUnitAndroid,
                         units.TestRewardedNormalAdUnitAndroid};
    }
    state.headerBiddingAppId = units.HeaderBiddingAppIdAndroid;
    state.headerBiddingBannerSlot = units.HeaderBiddingBannerSlotIdAndroid;
    state.headerBiddingInterstitialSlot = units.HeaderBiddingInterstitialVideoSlotIdAndroid;
    state.headerBiddingRewardedSlot = units.HeaderBiddingRewardedVideoSlotIdAndroid;
    state.interstitial.Configure(std::move(interstitialAdUnit), std::move(interTiers),
                                 state.isBidFloorEnabled && isBidFloorIntEnabled,
                                 CreatePostBidManager(AdFormat::Interstitial));
    state.rewarded.Configure(std::move(rewardedVideoAdUnit), std::move(rewardedTiers),
                             state.isBidFloorEnabled && isBidFloorRwEnabled, CreatePostBidManager(AdFormat::Rewarded));
    state.banner.Configure(bannerAdUnit, {}, false, nullptr);
    // This method may run more than once, so a show left pending by an earlier run is not carried
    // over to the newly configured units.
    state.pendingInterstitialShowAfterFail = state.pendingRewardedShowAfterFail = false;
    state.timers = ParseRetryPeriods(Remote().GetText("retry_periods", "2,4,8,16"));
    RevenueForwardingUtils::GetInstance(Remote().GetDouble("rev_fw_threshold", 1000.0),
                                        Remote().GetInt("rev_fw_frequency_percentage", 10));
    LtvManager::GetInstance();
    state.recentEcpms.Configure(Remote().GetInt("plarvok_recent_shown_ecpm_count", 3));
    state.recentEcpms.Load();
}

std::unique_ptr<PostBidAdUnitManager> VNAdvertisementManager::CreatePostBidManager(AdFormat format) const {
    const bool rewarded = format == AdFormat::Rewarded;
    const std::string_view key = rewarded ? "postbid_rewarded" : "postbid_interstitial";
    // TryFromAdChain fills this in, and it is used only when that call returned true; otherwise
    // FromChain gets null. A config whose flow is not active makes the method return null, which
    // is what IsInterstitialPostBidActive and IsRewardedPostBidActive test for.
    PostbidResolvedChain chain;
    const bool hasChain = PostbidResolvedChain::TryFromAdChain(
        Remote().GetText(key, ""),
        rewarded ? units.PostbidRewardedAndroidAdunitA : units.PostbidInterstitialAndroidAdunitA,
        rewarded ? units.PostbidRewardedAndroidAdunitB : units.PostbidInterstitialAndroidAdunitB,
        rewarded ? units.PostbidRewardedAndroidAdunitC : units.PostbidInterstitialAndroidAdunitC, key, chain);
    PostBidConfig config = PostBidConfig::FromChain(hasChain ? &chain : nullptr);
    if (!config.IsFlowActive()) return nullptr;
    auto manager = std::make_unique<PostBidAdUnitManager>(std::move(config));
    // The callback captures the format by value and not the wrapper itself, so the manager that
    // keeps it holds no pointer back to this object. It is set before the manager is handed out,
    // so a floor applied later reaches the mediation under the right format.
    manager->OnApplyFloorPrice = [format, rewarded](const std::string& unit, const std::string& name,
                                                    const std::string& price) {
        AdServices::Mediation().SetAdUnitExtraParameter(format, unit, name, price);
        Log::Info("[POSTBID] Applied {} eCPM floor: unit {} : {}$", rewarded ? "rewarded" : "interstitial", unit,
                  price);
    };
    return manager;
}

void VNAdvertisementManager::OnStart() {
    // Keeps a second wrapper, which OnCreate turned away, from starting the mediation again should
    // this still be called on it.
    if (Instance() != this) return;
    // The publisher gives no ad-free days on this machine.
    state.isAdFreeDay = false;
    // InitInternal fills sdkKey from the units, so it has to run before this for the key to be
    // there.
    start.StartMediation(sdkKey);
}

void VNAdvertisementManager::OnUpdate() {
    // Drained whole, in order, with what the actions add themselves.
    while (true) {
        std::function<void()> action;
        {
            // The lock covers taking one action and is let go before that action runs. An action
            // may itself call ExecuteOnMainThread, which locks the same mutex, and a std::mutex
            // cannot be locked twice by one thread. With A and B waiting and A adding C, one
            // update runs A, B and C. An action that always queued itself again would keep this
            // loop from ending.
            const std::scoped_lock lock(*queueMutex);
            if (queue->empty()) return;
            action = std::move(queue->front());
            queue->pop_front();
        }
        action();
    }
}

// The network's calls, each taken to the main thread and to the part of its format.

void VNAdvertisementManager::AddTierUnits() {
    for (FormatUnits* format : {&state.interstitial, &state.rewarded}) {
        const FormatUnits::Tiers& tiers = format->TierUnits();
        if (!state.isBidFloorEnabled || !tiers.Any()) continue;
        for (const std::string* id : {&tiers.high, &tiers.mid, &tiers.normal}) {
            // A refused id ends the tiers of this format but not those of the other. If high and
            // mid hold the same id, high goes in, mid is refused and normal is not tried.
            if (!format->Add(*id)) {
                Log::Error("[VNADS-EVENTS] Error adding {} ad unit IDs: {} is already there",
                           format->Format() == AdFormat::Rewarded ? "rewarded" : "interstitial", *id);
                break;
            }
        }
    }
}

void VNAdvertisementManager::OnSdkInitialized() {
    ExecuteOnMainThread(WhileAlive(this, [this] {
        // The tier units go in before LoadRoutine starts, so they are in place by the time it
        // makes its first request. The times set below are those of the frame that runs this
        // action, not of the callback's arrival.
        AddTierUnits();
        Run(LoadRoutine());
        state.isMediationInitialized = true;
        state.lastRewardedPresenceAt = ads::Now();
        state.mediationInitializeTime = PublisherServices::Times().Timestamp();
        Run(start.InitializedEventRoutine());
    }));
}

// The info is captured by copy, because the mediation's reference need not last until the queue is
// drained. The same goes for the unit ids and errors in the callbacks below.
void VNAdvertisementManager::OnAdLoaded(AdFormat format, const AdInfo& info) {
    ExecuteOnMainThread(WhileAlive(this, [this, format, info] {
        if (format == AdFormat::Interstitial) interstitial.Loaded(info);
        if (format == AdFormat::Rewarded) rewarded.Loaded(info);
        if (format == AdFormat::Banner) banner.Loaded(info);
    }));
}

void VNAdvertisementManager::OnAdLoadFailed(AdFormat format, const std::string& adUnitId, const AdError& error) {
    ExecuteOnMainThread(WhileAlive(this, [this, format, adUnitId, error] {
        if (format == AdFormat::Interstitial) interstitial.LoadFailed(adUnitId, error);
        if (format == AdFormat::Rewarded) rewarded.LoadFailed(adUnitId, error);
        if (format == AdFormat::Banner) banner.LoadFailed(error);
    }));
}

// A banner matches neither branch, so its display is dropped here; failed displays and hiding are
// treated the same way below.
void VNAdvertisementManager::OnAdDisplayed(AdFormat format, const AdInfo& info) {
    ExecuteOnMainThread(WhileAlive(this, [this, format, info] {
        if (format == AdFormat::Interstitial) interstitial.Displayed(info);
        if (format == AdFormat::Rewarded) rewarded.Displayed(info);
    }));
}

void VNAdvertisementManager::OnAdDisplayFailed(AdFormat format, const AdInfo& info, const AdError& error) {
    ExecuteOnMainThread(WhileAlive(this, [this, format, info, error] {
        if (format == AdFormat::Interstitial) interstitial.DisplayFailed(info, error);
        if (format == AdFormat::Rewarded) rewarded.DisplayFailed(info, error);
    }));
}

void VNAdvertisementManager::OnAdClicked(AdFormat format, const AdInfo& info) {
    ExecuteOnMainThread(WhileAlive(this, [this, format, info] {
        if (format == AdFormat::Interstitial) interstitial.Clicked(info);
        if (format == AdFormat::Rewarded) rewarded.Clicked(info);
        if (format == AdFormat::Banner) banner.Clicked(info);
    }));
}

void VNAdvertisementManager::OnAdHidden(AdFormat format, const AdInfo& info) {
    ExecuteOnMainThread(WhileAlive(this, [this, format, info] {
        if (format == AdFormat::Interstitial) interstitial.Hidden(info);
        if (format == AdFormat::Rewarded) rewarded.Hidden(info);
    }));
}

void VNAdvertisementManager::OnRewardReceived(const AdInfo& info) {
    // It goes through the same queue as the hiding, so a reward queued before the ad was hidden
    // also reaches the rewarded part first.
    ExecuteOnMainThread(WhileAlive(this, [this, info] { rewarded.RewardReceived(info); }));
}

void VNAdvertisementManager::OnRevenuePaid(AdFormat format, const AdInfo& info) {
    ExecuteOnMainThread(WhileAlive(this, [this, format, info] { revenue.Report(format, info); }));
}

// Loading.

Task<> VNAdvertisementManager::LoadRoutine() {
    state.rules.InitInterstitialRules(Remote(), PublisherServices::Times().TotalTimeSpent());
    // The countdown is started beside this routine; awaiting it here would hold back the loading
    // until the lock ended.
    if (state.rules.IsLocked()) Run(TickFirstDelay());
    // The banner rules are set up once and then kept, while the interstitial rules above are set
    // up again on each run of this routine.
    if (!state.bannerRules.IsInitialized()) {
        state.bannerRules.Init(Remote(), PublisherServices::Times().TotalTimeSpent());
        if (state.bannerRules.IsLocked()) Run(TickBannerDelay());
    }
    // The requests are spaced out: the interstitial after about one second, the rewarded video
    // after about two. Both waits are taken even when a format is switched off, so leaving out the
    // interstitial does not bring the rewarded request forward.
    co_await Delay(kLoadStepSeconds, Clock::Real);
    if (!initConfig || initConfig->loadInterstitial) {
        requests.Request(AdFormat::Interstitial, state.interstitial.FirstRequestUnit());
    }
    co_await Delay(kLoadStepSeconds, Clock::Real);
    if (!initConfig || initConfig->loadRewarded)
        requests.Request(AdFormat::Rewarded, state.rewarded.FirstRequestUnit());
    // Unlike the two formats above, the banner needs a config that asks for it. With no config, as
    // when InitInternal ran without Init, the result matches the defaults of AdInitConfig:
    // interstitial and rewarded load, the banner does not.
    if (initConfig && initConfig->loadBanner) LoadBanner(false);
    banner.SetBackground(std::string(kDefaultBannerBackground));
}

// A full second passes before the first Tick, and the task ends with the first Tick that returns
// false. If Tick returns true twice and then false, it ends after about three seconds. It is
// started only while the banner rules are locked.
Task<> VNAdvertisementManager::TickBannerDelay() {
    do {
        co_await Delay(kTickSeconds, Clock::Real);
    } while (state.bannerRules.Tick());
}

Task<> VNAdvertisementManager::TickFirstDelay() {
    // Counted on the frame's own clock, so that the lock and its count are only ever touched by the game's thread.
    do {
        co_await Delay(kTickSeconds, Clock::Real);
    } while (state.rules.Tick());
}

// Gating.

AdShowResult VNAdvertisementManager::ShouldShowInterstitialResult() {
    EventParams report;
    // Decide fills the report along with its answer, and the report is sent whether or not the ad
    // is allowed. Asking therefore has a side effect: ShouldShowInterstitial comes through here
    // too, so calling both for one decision sends two events.
    const AdShowResult result = state.rules.Decide(ads::Now(), ads::Level(), state.isAdFreeDay, report);
    if (result == AdShowResult::AdFreePeriod) ads::AddAdFreeDays(report);
    ads::SendPublisherEvent("ads_interstitial_rule_check", ads::Level(), report);
    return result;
}

// The review prompt. Nothing switches it on, so both ways in end at the switch.

void VNAdvertisementManager::ShowRateUs() {
    rateUs.ShowRateUs(ads::Level(), ads::Now());
}

// Reached through the subscription made in OnCreate.
void VNAdvertisementManager::OnLevelCompleted() {
    rateUs.OnLevelCompleted(ads::Level(), ads::Now());
}

}  // namespace zarv
