/*
 * Drives a rewarded video from load to close and turns the mediation's callbacks into game events,
 * analytics records and one result for the game. Show picks a replacement interstitial or a ready
 * video; Displayed, RewardReceived and Hidden then follow the video, while the Replacement methods
 * do the same for the interstitial. Units are handled in one of three ways: a post-bid chain, a
 * single default unit, or the high, mid and normal tiers. The shared AdWrapperState carries the
 * reward flag, the placement and the time of the show request between callbacks. The reward flag
 * is settled when the ad closes, not when the reward arrives.
 */
#include "game/ads/rewarded_ads.h"

#include <cmath>

#include "engine/core/log.h"
#include "game/ads/ad_event_reporter.h"
#include "game/ads/ad_request_path.h"
#include "game/ads/chain_loading.h"
#include "game/ads/placement_texts.h"
#include "game/ads/rewarded_replacement.h"
#include "game/ads/vn_advertisement_manager.h"
#include "platform/ads/ad_services.h"
#include "platform/publisher/publisher_core.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

constexpr AdFormat kFormat = AdFormat::Rewarded;
using RecordFields = AdEventReporter::PostBidFields;
using Wrapper = VNAdvertisementManager;

}  // namespace

void RewardedAds::TellResult(VNRewardedAdResult result) const {
    if (wrapper.rewardedAdResultCallback) wrapper.rewardedAdResultCallback(result);
}

void RewardedAds::Loaded(const AdInfo& info) {
    FormatUnits& units = state.rewarded;
    Log::Info("[VNADS-EVENTS] OnRewardedVideoLoadedEvent: {}", info.adUnitId);
    // Revenue is per impression, so it is scaled to an eCPM: 0.012 becomes 12. RewardedReplacement
    // compares these values when it weighs an interstitial against a video.
    state.loadedEcpmByAdUnit.insert_or_assign(info.adUnitId, info.revenue * ads::kThousand);
    parts.replacement.VideoLoaded();
    state.lastRewardedPresenceAt = ads::Now();
    std::optional<double> loadedMultiplier;
    if (units.Chain()) {
        loadedMultiplier = parts.chains.Loaded(kFormat, info);
    } else if (info.adUnitId != units.DefaultUnit()) {
        units.SetLoaded(info.adUnitId, true);
        // Tiers load one after another: a loaded high unit asks for mid, and a loaded mid unit
        // asks for normal.
        if (info.adUnitId == units.TierUnits().high) parts.requests.Request(kFormat, units.TierUnits().mid);
        if (info.adUnitId == units.TierUnits().mid) parts.requests.Request(kFormat, units.TierUnits().normal);
    }
    state.rewardedRequestTimerIndex = 0;
    parts.reporter.Send("OnRewardedVideoLoadedEvent", kFormat,
                        Ilrd::CreateIlrd(info, FormatName(kFormat), state.rewardedAdCycleId, true),
                        RecordFields::WithFloorEcpm, loadedMultiplier);
    PublisherGroupAnalytics& group = PublisherServices::Group();
    group.LogAdLoadedEvent(state.rewardedPlacement.adUuid, info.creativeId, info.latencyMilliseconds);
    group.LogAdLoadedDetailsEvent(info.adUnitId, state.rewardedPlacement.adUuid, info.networkName, TQAdFormat::Rewarded,
                                  info.revenue);
    Wrapper::OnVantorAdsRewardedVideoLoadedEvent.Invoke(info.networkName);
}

// Marks the unit as empty, schedules a retry and reports the failure. The default unit is retried
// under an empty id, while chain and tier units are retried under their own.
void RewardedAds::LoadFailed(const std::string& adUnitId, const AdError& error) {
    FormatUnits& units = state.rewarded;
    Log::Info("[VNADS-EVENTS] OnRewardedVideoFailedEvent: {}", error.message);
    if (PostBidAdUnitManager* chain = units.Chain()) {
        // A unit outside the chain is not tried again.
        units.SetLoaded(adUnitId, false);
        if (chain->GetUnit(adUnitId)) owner.Run(parts.requests.Retry(kFormat, adUnitId));
    } else if (adUnitId == units.DefaultUnit()) {
        owner.Run(parts.requests.Retry(kFormat, ""));
    } else {
        units.SetLoaded(adUnitId, false);
        owner.Run(parts.requests.Retry(kFormat, adUnitId));
    }
    parts.reporter.Send("OnRewardedVideoFailedEvent", kFormat,
                        Ilrd::CreateError(error, adUnitId, FormatName(kFormat), state.rewardedAdCycleId),
                        RecordFields::LoadFailure);
    // This event needs the uuid of the placement that failed, so the placement is renewed only
    // afterwards.
    PublisherServices::Group().LogAdLoadFailedEvent(state.rewardedPlacement.adUuid, parts.reporter.Latency(kFormat),
                                                    std::string(error.CodeName()), error.message);
    // As the publisher counts it, a video that could not load is one that failed to show.
    state.rewardedPlacement.VideoFailedToPlay();
    state.rewardedPlacement = VantorRewardedAd::RefreshAd();
    Wrapper::OnVantorAdsRewardedVideoFailedEvent.Invoke(adUnitId, error.message);
}

// Only the no-fill replacement is asked about, because the eCPM one needs a ready video and is
// already covered by the first test.
bool RewardedAds::IsAvailable() const {
    if (!state.IsMediationReady()) return false;
    return !state.rewarded.ReadyUnit().empty() || parts.replacement.IsNoFillAvailable();
}

// Shows an interstitial when the replacement rules choose one, otherwise the ready video. The
// result reaches the game later, through Hidden, DisplayFailed or the Replacement methods.
void RewardedAds::Show(RewardedAdCategory category, RewardedAdSource source, const std::string& item) {
    if (!state.IsMediationReady()) return;
    RewardedReplacement& replacement = parts.replacement;
    state.rewardedPlacement.ShowTapped(WireText(category), WireText(source), item);
    // A second tap is ignored while a replacement is under way and its interstitial is not ready.
    // If that unit is ready, the earlier attempt no longer holds this one back and its mark is
    // cleared below.
    if (replacement.IsInFlight() &&
        !AdServices::Mediation().IsReady(AdFormat::Interstitial, replacement.RequestedUnit())) {
        Log::Info("[RW-REPLACEMENT] showRewardedVideo ignored, replacement already in progress");
        return;
    }
    // Hidden measures the display duration from here, so the time the ad takes to appear is
    // included.
    state.rewardedShowRequestedAt = ads::Now();
    replacement.ClearInFlight();
    if (const auto chosen = replacement.Choose()) {
        const auto& [unit, reason] = *chosen;
        // Start comes before the mediation's Show, so that the impression is already recorded when
        // the callbacks for it arrive.
        replacement.Start({.adUnitId = unit,
                           .category = std::string(WireText(category)),
                           .source = std::string(WireText(source)),
                           .item = item,
                           .adUuid = state.rewardedPlacement.adUuid,
                           .reason = reason});
        Log::Info("[RW-REPLACEMENT] showRewardedVideo showing interstitial instead, unit: {}", unit);
        AdServices::Mediation().Show(AdFormat::Interstitial, unit, item);
        return;
    }
    const std::string unit = state.rewarded.ReadyUnit();
    if (unit.empty()) return;
    // A reward left from an earlier video must not pay for this one.
    state.isRewardAvailable = false;
    AdServices::Mediation().Show(kFormat, unit, item);
}

void RewardedAds::Displayed(const AdInfo& info) {
    FormatUnits& units = state.rewarded;
    state.isRewardAvailable = false;
    state.lastRewardedPresenceAt = ads::Now();
    // The cycle restarts at the unit shown, and Hidden looks for a unit to refill from that point.
    if (PostBidAdUnitManager* chain = units.Chain()) chain->SetCycleStartUnit(info.adUnitId);
    if (info.adUnitId != units.DefaultUnit()) units.SetLoaded(info.adUnitId, false);
    // The rewarded average built from these values is what the no-fill guard measures an
    // interstitial against.
    state.recentEcpms.Add(kFormat, info.revenue * ads::kThousand);
    const Ilrd shownRecord = Ilrd::CreateIlrd(info, FormatName(kFormat), state.rewardedAdCycleId, true);
    state.rewardedPlacement.VideoShown(shownRecord);
    parts.reporter.Send("OnRewardedVideoShownEvent", kFormat, shownRecord, RecordFields::Shown);
    Wrapper::OnVantorAdsRewardedVideoShownEvent.Invoke();
}

void RewardedAds::Clicked(const AdInfo& info) {
    const long long latency = parts.reporter.Latency(kFormat);
    parts.reporter.Send("OnRewardedVideoClickedEvent", kFormat,
                        Ilrd::CreateIlrd(info, FormatName(kFormat), state.rewardedAdCycleId, false));
    PublisherServices::Group().LogAdClickEvent(state.rewardedPlacement.adUuid, info.creativeId, latency);
    Wrapper::OnVantorAdsRewardedVideoClickedEvent.Invoke();
}

// Only notes the reward and announces it; the result callback waits for Hidden, which reads the
// flag.
void RewardedAds::RewardReceived(const AdInfo& info) {
    Log::Info("[VNADS-EVENTS] OnRewardedVideoReceivedRewardEvent: {}", info.adUnitId);
    state.isRewardAvailable = true;
    if (PostBidAdUnitManager* chain = state.rewarded.Chain()) chain->SetCycleStartUnit(info.adUnitId);
    parts.reporter.Send("OnRewardedVideoReceivedRewardEvent", kFormat,
                        Ilrd::CreateIlrd(info, FormatName(kFormat), state.rewardedAdCycleId, false));
    Wrapper::OnVantorAdsRewardedVideoReceivedRewardEvent.Invoke(info.networkName);
}

// Settles a closed video: refills the units, decides between Finished and Skipped, then tells the
// game and the analytics. The result callback runs before the closed event.
void RewardedAds::Hidden(const AdInfo& info) {
    FormatUnits& units = state.rewarded;
    Log::Info("[VNADS-EVENTS] OnRewardedVideoClosedEvent: {}", info.adUnitId);
    // A copy is kept because the listeners invoked below can change the placement in the shared
    // state.
    VantorRewardedAd closing = state.rewardedPlacement;
    state.rules.RewardedClosed(ads::Now(), ads::Level());
    if (PostBidAdUnitManager* chain = units.Chain()) {
        chain->SetCycleStartUnit(info.adUnitId);
        units.SetLoaded(info.adUnitId, false);
        if (const PostBidAdUnitState* refill = units.FirstUnitWithoutAd(chain->CycleStartIndex())) {
            Log::Info("[POSTBID] Rewarded closed. Requesting unit[{}] to refill (from cycle start)", refill->Index);
            parts.requests.Request(kFormat, refill->Id);
        }
    } else if (info.adUnitId == units.DefaultUnit()) {
        parts.requests.Request(kFormat, units.DefaultUnit());
    } else {
        units.SetLoaded(info.adUnitId, false);
        // The tiers start over from high, and Loaded then works down to the others.
        parts.requests.Request(kFormat, units.TierUnits().high);
    }
    std::optional<std::int64_t> displayMilliseconds;
    if (state.rewardedShowRequestedAt) {
        // Seconds become rounded milliseconds: a request at 100.0 and a close at 112.5 give 12500.
        // Without a request time the record gets no duration.
        displayMilliseconds = std::llround((ads::Now() - *state.rewardedShowRequestedAt) * ads::kThousand);
    }
    state.rewardedShowRequestedAt.reset();
    bool grantedOnDismiss = false;
    // With this remote switch on, a video closed without its reward still pays. The reward event
    // is raised here because RewardReceived did not run, and the closed record is marked so that
    // such grants can be told apart.
    if (!state.isRewardAvailable && ads::Remote().GetBool("plarvok_rewarded_grant_on_dismiss_enabled", false)) {
        state.isRewardAvailable = true;
        grantedOnDismiss = true;
        Log::Info("[RW-GRANT] Granting reward on dismiss");
        Wrapper::OnVantorAdsRewardedVideoReceivedRewardEvent.Invoke(info.networkName);
    }
    // Reads and clears the flag in one step, so the next video starts without a reward.
    const bool finished = std::exchange(state.isRewardAvailable, false);
    PublisherCore::CountRewardedShown();
    if (!finished) {
        closing.VideoSkipped();
        // Renewed only if it is still the placement that was closed; one put there meanwhile is
        // left alone.
        if (state.rewardedPlacement.adUuid == closing.adUuid) state.rewardedPlacement = VantorRewardedAd::RefreshAd();
    }
    TellResult(finished ? VNRewardedAdResult::Finished : VNRewardedAdResult::Skipped);
    Ilrd closedRecord = Ilrd::CreateIlrd(info, FormatName(kFormat), state.rewardedAdCycleId, false);
    closedRecord.displayDurationMs = displayMilliseconds;
    if (grantedOnDismiss) closedRecord.grantedOnDismiss = true;
    parts.reporter.Send("OnRewardedVideoClosedEvent", kFormat, closedRecord);
    Wrapper::OnVantorAdsRewardedVideoClosedEvent.Invoke();
}

// Needs a chain that contains the failed unit, which DisplayFailed checks before the call. True
// means that another unit is being shown or has been requested, so the caller must not report a
// failure yet.
bool RewardedAds::ShowFallback(const AdInfo& info) {
    FormatUnits& units = state.rewarded;
    PostBidAdUnitManager& chain = *units.Chain();
    const PostBidAdUnitState* failed = chain.GetUnit(info.adUnitId);
    // Walks back through the chain from the failed unit and shows the first one with an ad; a unit
    // without one is passed over for the one before it.
    for (const PostBidAdUnitState* previous = chain.GetPreviousUnit(failed); previous;
         previous = chain.GetPreviousUnit(previous)) {
        if (!units.IsUnitReady(previous->Id)) continue;
        Log::Info("[POSTBID] Rewarded show fail for unit[{}]. Fallback to unit[{}]", failed->Index, previous->Index);
        AdServices::Mediation().Show(kFormat, previous->Id, info.placement);
        return true;
    }
    if (const PostBidAdUnitState* refill = units.FirstUnitWithoutAd(0)) {
        // The pending show is noted before the request goes out, so it already stands when the
        // load is answered.
        state.pendingRewardedShowAfterFail = true;
        state.pendingShowRewardedAdUnitId = refill->Id;
        Log::Info("[POSTBID] Rewarded show fail, no fallback. Requesting unit[{}]", refill->Index);
        parts.requests.Request(kFormat, refill->Id);
        return true;
    }
    return false;
}

// Tries to rescue a failed show before telling the game. Only the chain can put another video in
// its place; default and tier units request a new ad and report the failure at once.
void RewardedAds::DisplayFailed(const AdInfo& info, const AdError& error) {
    FormatUnits& units = state.rewarded;
    Log::Info("[VNADS-EVENTS] OnRewardedVideoFailedToPlayEvent: {}", error.message);
    if (PostBidAdUnitManager* chain = units.Chain()) {
        units.SetLoaded(info.adUnitId, false);
        if (chain->GetUnit(info.adUnitId)) {
            // Leaves without a result, a report or an event, since the show goes on with another
            // unit. The request time stays too, so a later duration includes the failed attempt.
            if (ShowFallback(info)) return;
            owner.Run(parts.requests.Retry(kFormat, info.adUnitId));
        }
    } else if (info.adUnitId == units.DefaultUnit()) {
        parts.requests.Request(kFormat, units.DefaultUnit());
    } else {
        units.SetLoaded(info.adUnitId, false);
        const FormatUnits::Tiers& tiers = units.TierUnits();
        // A failed high unit moves on to mid; a failure of mid or normal goes back to high.
        parts.requests.Request(kFormat, info.adUnitId == tiers.high ? tiers.mid : tiers.high);
    }
    state.rewardedShowRequestedAt.reset();
    TellResult(VNRewardedAdResult::Failed);
    parts.reporter.Send("OnRewardedVideoFailedToPlayEvent", kFormat,
                        Ilrd::CreateError(error, info.adUnitId, FormatName(kFormat), state.rewardedAdCycleId));
    PublisherServices::Group().LogAdFailedEvent(state.rewardedPlacement.adUuid, info.creativeId,
                                                parts.reporter.Latency(kFormat), std::string(error.CodeName()),
                                                error.message);
    Wrapper::OnVantorAdsRewardedVideoFailedToPlayEvent.Invoke();
}

// Treats the interstitial as the video for the game. Its eCPM is not added to the rewarded history
// here, which would shift the average used by the no-fill guard.
void RewardedAds::ReplacementShown(const Ilrd& record) {
    state.isRewardAvailable = false;
    state.rewardedPlacement.VideoShown(record);
    Wrapper::OnVantorAdsRewardedVideoShownEvent.Invoke();
}

void RewardedAds::ReplacementWatched(const AdInfo& info) {
    // Cleared before the callbacks, because a listener that calls Show again would otherwise be
    // ignored while no new interstitial is ready.
    parts.replacement.ClearInFlight();
    state.rules.RewardedClosed(ads::Now(), ads::Level());
    state.rewardedPlacement = VantorRewardedAd::RefreshAd();
    PublisherCore::CountRewardedShown();
    // The flag is up only while the reward event runs, so its listeners see the reward. There is
    // no Skipped case here: closing the interstitial pays.
    state.isRewardAvailable = true;
    Wrapper::OnVantorAdsRewardedVideoReceivedRewardEvent.Invoke(info.networkName);
    state.isRewardAvailable = false;
    TellResult(VNRewardedAdResult::Finished);
    Wrapper::OnVantorAdsRewardedVideoClosedEvent.Invoke();
}

// Falls back to a video if one is ready, and only otherwise gives the game a Failed result.
void RewardedAds::ReplacementFailed() {
    const std::string unit = state.rewarded.ReadyUnit();
    if (!unit.empty()) {
        Log::Info("[RW-REPLACEMENT] Replacement show failed. Falling back to rewarded, unit: {}", unit);
        // The clock restarts, so the duration reported for the video leaves out the failed
        // interstitial.
        state.rewardedShowRequestedAt = ads::Now();
        AdServices::Mediation().Show(kFormat, unit, "");
        return;
    }
    Log::Info("[RW-REPLACEMENT] Replacement show failed. No rewarded ad to fall back to");
    state.rewardedShowRequestedAt.reset();
    state.rewardedPlacement.VideoFailedToPlay();
    state.rewardedPlacement = VantorRewardedAd::RefreshAd();
    TellResult(VNRewardedAdResult::Failed);
    Wrapper::OnVantorAdsRewardedVideoFailedToPlayEvent.Invoke();
}

}  // namespace zarv
