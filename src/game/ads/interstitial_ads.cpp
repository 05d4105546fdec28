/*
 * Turns the mediation's interstitial callbacks into refills, event records and game events, and
 * picks the unit that a show uses. Units come as a chain, a single default or three tiers, and
 * most steps branch on that; the loaded marks live in the shared state. Show notes the time of the
 * request, Displayed clears the unit's mark, and Hidden or DisplayFailed asks for the next ad and
 * ends the record. The show callbacks also ask whether the interstitial stands in for a rewarded
 * video, in which case the game hears of it as a rewarded one.
 */
#include "game/ads/interstitial_ads.h"

#include <cmath>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/ads/ad_event_reporter.h"
#include "game/ads/ad_request_path.h"
#include "game/ads/chain_loading.h"
#include "game/ads/placement_texts.h"
#include "game/ads/rewarded_ads.h"
#include "game/ads/rewarded_replacement.h"
#include "game/ads/vn_advertisement_manager.h"
#include "platform/ads/ad_services.h"
#include "platform/publisher/publisher_core.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

constexpr AdFormat kFormat = AdFormat::Interstitial;
using RecordFields = AdEventReporter::PostBidFields;
using Wrapper = VNAdvertisementManager;

}  // namespace

// The three kinds of unit part here. The chain does its own bookkeeping and answers with a floor
// multiplier for the record; the default unit sets one flag; a tier is marked loaded and pulls in
// the next one down, so high brings mid, mid brings normal, and normal ends the sequence.
void InterstitialAds::Loaded(const AdInfo& info) {
    FormatUnits& units = state.interstitial;
    Log::Info("[VNADS-EVENTS] OnInterstitialLoadedEvent: {}", info.adUnitId);
    // The price is kept by unit id as eCPM, so a revenue of 0.02 is stored as 20. A new load of
    // the same unit replaces the old figure.
    state.loadedEcpmByAdUnit.insert_or_assign(info.adUnitId, info.revenue * ads::kThousand);
    std::optional<double> loadedMultiplier;
    if (units.Chain()) {
        loadedMultiplier = parts.chains.Loaded(kFormat, info);
    } else if (info.adUnitId == units.DefaultUnit()) {
        state.isInterstitialReady = true;
    } else {
        units.SetLoaded(info.adUnitId, true);
        if (info.adUnitId == units.TierUnits().high) parts.requests.Request(kFormat, units.TierUnits().mid);
        if (info.adUnitId == units.TierUnits().mid) parts.requests.Request(kFormat, units.TierUnits().normal);
    }
    state.interstitialRequestTimerIndex = 0;
    const Ilrd loadedRecord = Ilrd::CreateIlrd(info, FormatName(kFormat), state.interstitialCycleId, true);
    parts.reporter.Send("OnInterstitialLoadedEvent", kFormat, loadedRecord, RecordFields::WithFloorEcpm,
                        loadedMultiplier);
    PublisherGroupAnalytics& group = PublisherServices::Group();
    group.LogAdLoadedEvent(state.interstitialPlacement.adUuid, info.creativeId, info.latencyMilliseconds);
    group.LogAdLoadedDetailsEvent(info.adUnitId, state.interstitialPlacement.adUuid, info.networkName,
                                  TQAdFormat::Interstitial, info.revenue);
    state.interstitialPlacement.VideoAdReady(loadedRecord);
    Wrapper::OnVantorAdsInterstitialLoadedEvent.Invoke(info.networkName);
}

// The failed unit loses its mark before the retry is started, so a question asked meanwhile does
// not count it as loaded. The retry is given empty text for the default unit and the unit's own id
// for the rest.
void InterstitialAds::LoadFailed(const std::string& adUnitId, const AdError& error) {
    FormatUnits& units = state.interstitial;
    Log::Info("[VNADS-EVENTS] OnInterstitialFailedEvent: {}", error.message);
    if (adUnitId == units.DefaultUnit()) {
        state.isInterstitialReady = false;
        owner.Run(parts.requests.Retry(kFormat, ""));
    } else {
        units.SetLoaded(adUnitId, false);
        owner.Run(parts.requests.Retry(kFormat, adUnitId));
    }
    state.interstitialPlacement.VideoFailedToLoad();
    parts.reporter.Send("OnInterstitialFailedEvent", kFormat,
                        Ilrd::CreateError(error, adUnitId, FormatName(kFormat), state.interstitialCycleId),
                        RecordFields::LoadFailure);
    PublisherServices::Group().LogAdLoadFailedEvent(state.interstitialPlacement.adUuid, parts.reporter.Latency(kFormat),
                                                    std::string(error.CodeName()), error.message);
    Wrapper::OnVantorAdsInterstitialFailedEvent.Invoke({.code = error.code, .description = error.message});
}

// In the tier flow the marks alone decide, dearest first. Normal is the last resort and is
// returned without a look at its mark, so a show with no tier loaded still reaches the mediation.
// A chain with no ready unit gives empty text, on which Show stops.
std::string InterstitialAds::UnitToShow() const {
    const FormatUnits& units = state.interstitial;
    if (units.Chain()) {
        const PostBidAdUnitState* unit = units.ReadyChainUnit();
        if (unit) Log::Info("[POSTBID] showInterstitial, unit[{}]", unit->Index);
        return unit ? unit->Id : std::string();
    }
    if (!units.IsTierFlow()) return units.DefaultUnit();
    for (const std::string* tier : {&units.TierUnits().high, &units.TierUnits().mid}) {
        if (units.IsLoaded(*tier)) return *tier;
    }
    return units.TierUnits().normal;
}

// Each path calls ReportShowCall before it answers, so the question has an effect although the
// method is const; the throttle's members are mutable for that reason.
bool InterstitialAds::IsReady() const {
    const FormatUnits& units = state.interstitial;
    if (units.Chain()) {
        const PostBidAdUnitState* unit = units.ReadyChainUnit();
        ReportShowCall(unit ? unit->Id : std::string(), unit != nullptr);
        return unit != nullptr;
    }
    if (!units.IsTierFlow()) {
        ReportShowCall(units.DefaultUnit(), state.isInterstitialReady);
        return state.isInterstitialReady;
    }
    // The first tier marked loaded settles the answer, even if the mediation then says no: with
    // high marked but not ready and mid loaded, the result is false. UnitToShow takes the tiers in
    // the same order, so the answer is about the unit that a show would use.
    for (const std::string* tier : {&units.TierUnits().high, &units.TierUnits().mid, &units.TierUnits().normal}) {
        if (!units.IsLoaded(*tier)) continue;
        const bool ready = AdServices::Mediation().IsReady(kFormat, *tier);
        ReportShowCall(*tier, ready);
        return ready;
    }
    ReportShowCall("", false);
    return false;
}

void InterstitialAds::ReportShowCall(const std::string& adUnitId, bool ready) const {
    // The game asks often; the same answer within the throttle is only counted, and goes with the next report.
    const int throttle = ads::Remote().GetInt("plarvok_interstitial_show_call_event_throttle_seconds", 5);
    const double now = ads::Now();
    // A changed answer or unit is reported at once. With the default of 5 seconds, the same yes at
    // 10, 11, 13 and 15 sends the first, counts two, and sends the last with suppressedCalls 2. A
    // throttle of 0 or less sends each call.
    if (throttle > 0 && hasReportedShowCall && ready == lastShowCallIsReady && adUnitId == lastShowCallAdUnitId &&
        now - lastShowCallEventAt < throttle) {
        ++suppressedShowCallCount;
        return;
    }
    Ilrd record;
    record.adUnitId = adUnitId;
    record.isReadyToShow = ready;
    record.cycleId = state.interstitialCycleId;
    // Left unset at nought, so that the key is missing from the JSON instead of reading 0.
    if (suppressedShowCallCount > 0) record.suppressedCalls = suppressedShowCallCount;
    parts.reporter.AddRecentEcpms(record);
    PublisherServices::Analytics().SendAdEvent("OnInterstitialUserShowCall", ToJson(record));
    // The window runs from the last report sent, not from the last question, so steady asking
    // cannot put off the next report for ever.
    hasReportedShowCall = true;
    lastShowCallIsReady = ready;
    lastShowCallAdUnitId = adUnitId;
    lastShowCallEventAt = now;
    suppressedShowCallCount = 0;
}

// The call and its time are noted before a unit is chosen, so they are kept even when a chain has
// nothing to show. The next call overwrites the time.
void InterstitialAds::Show(InterstitialAdSource source) {
    state.interstitialPlacement.ShowCalled(WireText(source));
    state.interstitialShowRequestedAt = ads::Now();
    if (!parts.replacement.IsInFlight()) parts.replacement.DropImpression();
    const std::string unit = UnitToShow();
    // A chain with nothing ready shows nothing, and says nothing of it.
    if (unit.empty() && state.interstitial.Chain()) return;
    AdServices::Mediation().Show(kFormat, unit, EnumName(source));
}

// The mark goes as soon as the ad appears, since the loaded ad is now used up and must not be
// offered for another show.
void InterstitialAds::Displayed(const AdInfo& info) {
    FormatUnits& units = state.interstitial;
    if (info.adUnitId == units.DefaultUnit()) {
        state.isInterstitialReady = false;
    } else {
        units.SetLoaded(info.adUnitId, false);
    }
    state.interstitialPlacement.VideoShown();
    // The shown unit becomes the start of the chain's cycle, the point from which Hidden looks for
    // a unit to refill.
    if (PostBidAdUnitManager* chain = units.Chain()) chain->SetCycleStartUnit(info.adUnitId);
    state.recentEcpms.Add(kFormat, info.revenue * ads::kThousand);
    // Both answers are taken before the branches below, as those may change the replacement's
    // state while the record still needs to know which case it was.
    const bool replacement = parts.replacement.IsShowOf(info.adUnitId);
    const bool stale = parts.replacement.IsStaleShowOf(info.adUnitId);
    Ilrd shownRecord = Ilrd::CreateIlrd(info, FormatName(kFormat), state.interstitialCycleId, true);
    if (replacement || stale) parts.reporter.AddReplacementFields(shownRecord);
    parts.reporter.Send("OnInterstitialShownEvent", kFormat, shownRecord, RecordFields::Shown);
    if (replacement) {
        parts.rewarded.ReplacementShown(shownRecord);
    } else if (stale) {
        Wrapper::OnVantorAdsRewardedVideoShownEvent.Invoke();
    } else {
        parts.replacement.DropImpression();
        state.rules.InterstitialShown(ads::Now(), ads::Level());
        Wrapper::OnVantorAdsInterstitialShownEvent.Invoke();
    }
}

void InterstitialAds::Clicked(const AdInfo& info) {
    const long long latency = parts.reporter.Latency(kFormat);
    const bool standsIn = parts.replacement.IsShowOf(info.adUnitId) || parts.replacement.IsStaleShowOf(info.adUnitId);
    Ilrd record = Ilrd::CreateIlrd(info, FormatName(kFormat), state.interstitialCycleId, false);
    if (standsIn) parts.reporter.AddReplacementFields(record);
    parts.reporter.Send("OnInterstitialClickedEvent", kFormat, record);
    PublisherServices::Group().LogAdClickEvent(state.interstitialPlacement.adUuid, info.creativeId, latency);
    (standsIn ? Wrapper::OnVantorAdsRewardedVideoClickedEvent : Wrapper::OnVantorAdsInterstitialClickedEvent).Invoke();
}

// The refill depends on the kind of unit. A chain requests the first unit without an ad from the
// cycle's start on, and nothing when there is none; the default unit requests itself; the tiers
// begin again at high, whichever of them was shown.
void InterstitialAds::Hidden(const AdInfo& info) {
    FormatUnits& units = state.interstitial;
    // The refill below starts a fresh record; the close is the shown ad's.
    VantorInterstitialAd closing = state.interstitialPlacement;
    if (PostBidAdUnitManager* chain = units.Chain()) {
        chain->SetCycleStartUnit(info.adUnitId);
        units.SetLoaded(info.adUnitId, false);
        if (const PostBidAdUnitState* refill = units.FirstUnitWithoutAd(chain->CycleStartIndex())) {
            Log::Info("[POSTBID] Interstitial dismissed. Requesting unit[{}]", refill->Index);
            parts.requests.Request(kFormat, refill->Id);
        }
    } else if (info.adUnitId == units.DefaultUnit()) {
        state.isInterstitialReady = false;
        parts.requests.Request(kFormat, units.DefaultUnit());
    } else {
        units.SetLoaded(info.adUnitId, false);
        parts.requests.Request(kFormat, units.TierUnits().high);
    }
    const bool replacement = parts.replacement.IsShowOf(info.adUnitId);
    if (!replacement) closing.VideoClosed();
    // This is a reference, so the reset below clears the very time that was used. The duration
    // runs from the request to show: asked at 100.0 and closed at 130.5, it is 30500 ms. With no
    // time set, the record goes without a duration.
    std::optional<double>& shownAt = replacement ? state.rewardedShowRequestedAt : state.interstitialShowRequestedAt;
    Ilrd dismissedRecord = Ilrd::CreateIlrd(info, FormatName(kFormat), state.interstitialCycleId, false);
    if (replacement) parts.reporter.AddReplacementFields(dismissedRecord);
    if (shownAt) dismissedRecord.displayDurationMs = std::llround((ads::Now() - *shownAt) * ads::kThousand);
    parts.reporter.Send("OnInterstitialDismissedEvent", kFormat, dismissedRecord);
    // Cleared once used; otherwise a later close without a request of its own would be measured
    // from this one.
    shownAt.reset();
    if (replacement) {
        parts.rewarded.ReplacementWatched(info);
        return;
    }
    Wrapper::OnVantorAdsInterstitialDismissedEvent.Invoke();
    PublisherCore::CountInterstitialShown();
}

// Walks back from the failed unit and shows the nearest earlier one that holds an ad: if the unit
// just before has none and the one before that has, the latter shows. The format must have a
// chain, which DisplayFailed makes sure of before the call.
bool InterstitialAds::ShowFallback(const AdInfo& info) {
    FormatUnits& units = state.interstitial;
    PostBidAdUnitManager& chain = *units.Chain();
    const bool replacement = parts.replacement.IsShowOf(info.adUnitId);
    PostBidAdUnitState* failed = chain.GetUnit(info.adUnitId);
    for (const PostBidAdUnitState* previous = chain.GetPreviousUnit(failed); previous;
         previous = chain.GetPreviousUnit(previous)) {
        if (!units.IsUnitReady(previous->Id)) continue;
        if (replacement && !parts.replacement.IsEligible(previous->Id)) {
            Log::Info("[RW-REPLACEMENT] Fallback unit[{}] not eligible for replacement. Stopping chain",
                      previous->Index);
            return false;
        }
        Log::Info("[POSTBID] Interstitial show fail for unit[{}]. Fallback to unit[{}]", failed->Index,
                  previous->Index);
        if (replacement) parts.replacement.MoveTo(previous->Id);
        AdServices::Mediation().Show(kFormat, previous->Id, info.placement);
        return true;
    }
    return false;
}

void InterstitialAds::DisplayFailed(const AdInfo& info, const AdError& error) {
    FormatUnits& units = state.interstitial;
    Log::Info("[VNADS-EVENTS] OnInterstitialFailedToShowEvent: {}", error.message);
    const bool replacement = parts.replacement.IsShowOf(info.adUnitId);
    // Copied before any request, as in Hidden, so that the failure and its adUuid stay those of
    // the ad that failed.
    VantorInterstitialAd failing = state.interstitialPlacement;
    if (units.Chain()) {
        units.SetLoaded(info.adUnitId, false);
        state.isInterstitialReady = false;
        if (ShowFallback(info)) return;
        // The search covers the chain from index 0, not from the cycle's start as after a close.
        // The flag and the id note that a show is still owed once that unit loads. When no unit
        // lacks an ad there is nothing to request, and the retry takes over.
        if (const PostBidAdUnitState* refill = units.FirstUnitWithoutAd(0)) {
            state.pendingInterstitialShowAfterFail = true;
            state.pendingShowInterstitialAdUnitId = refill->Id;
            Log::Info("[POSTBID] Interstitial show fail, no fallback. Requesting unit[{}]", refill->Index);
            parts.requests.Request(kFormat, refill->Id);
        } else {
            owner.Run(parts.requests.Retry(kFormat, info.adUnitId));
        }
    } else if (info.adUnitId == units.DefaultUnit()) {
        state.isInterstitialReady = false;
        parts.requests.Request(kFormat, units.DefaultUnit());
    } else {
        units.SetLoaded(info.adUnitId, false);
        const FormatUnits::Tiers& tiers = units.TierUnits();
        // A failed high tier moves on to mid, while mid and normal both go back to high.
        parts.requests.Request(kFormat, info.adUnitId == tiers.high ? tiers.mid : tiers.high);
    }
    if (!replacement) failing.VideoFailedToPlay();
    Ilrd failedRecord = Ilrd::CreateError(error, info.adUnitId, FormatName(kFormat), state.interstitialCycleId);
    if (replacement) parts.reporter.AddReplacementFields(failedRecord);
    parts.reporter.Send("OnInterstitialFailedToShowEvent", kFormat, failedRecord);
    PublisherServices::Group().LogAdFailedEvent(failing.adUuid, info.creativeId, parts.reporter.Latency(kFormat),
                                                std::string(error.CodeName()), error.message);
    if (replacement) {
        parts.replacement.ClearInFlight();
        parts.replacement.DropImpression();
        state.pendingInterstitialShowAfterFail = false;
        state.pendingShowInterstitialAdUnitId.clear();
        parts.rewarded.ReplacementFailed();
        return;
    }
    // A failed show must not lend its time to a later close. A fallback has returned before this
    // point and keeps the time, so its duration counts from the first request.
    state.interstitialShowRequestedAt.reset();
    Wrapper::OnVantorAdsInterstitialAdShowFailedEvent.Invoke();
}

}  // namespace zarv
