/*
 * Takes an ad request from its unit id to the mediation's load. Request lets Resolve settle the
 * unit and the cycle, reports the event, stamps the time, and goes to Load either directly or by
 * way of AskForBid and BidAnswered. Retry brings a failed unit back after a wait, through the
 * chain or through Request. Cycle ids, request times, first-request flags and retry positions are
 * kept in the shared wrapper state, so the steps depend on their order: the record is made from
 * the cycle id that Resolve leaves behind.
 */
#include "game/ads/ad_request_path.h"

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/core/tracked.h"
#include "game/ads/chain_loading.h"
#include "game/ads/vn_advertisement_manager.h"
#include "platform/ads/ad_services.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

/// The header bidder's sizes, in points: a strip for banners, a portrait screen for the videos.
constexpr int kBannerBidWidth = 320;
constexpr int kBannerBidHeight = 50;
constexpr int kVideoBidWidth = 320;
constexpr int kVideoBidHeight = 480;

std::string_view RequestedEvent(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "OnInterstitialRequested";
        case AdFormat::Rewarded: return "OnRewardedRequested";
        case AdFormat::Banner: return "OnBannerRequested";
    }
    return "";
}

/// How the bidder's answers are told in the log.
std::string_view BidName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "Inter";
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::Banner: return "Banner";
    }
    return "";
}

}  // namespace

void AdRequestPath::StartHeaderBidding() const {
    if (state.headerBiddingAppId.empty()) return;
    AdServices::Bidding().Initialize(state.headerBiddingAppId, ads::kMediationPlatform, {"1.0", "2.0", "3.0"});
}

// `adUnitId` is both input and output: a banner overwrites it with the default unit, and an
// interstitial whose id the chain does not know gets the id of the chain's first unit. On false
// the caller must drop the request, before anything is reported or loaded.
bool AdRequestPath::Resolve(AdFormat format, std::string& adUnitId) {
    FormatUnits& units = state.Units(format);
    PostBidAdUnitManager* chain = units.Chain();
    switch (format) {
        case AdFormat::Banner:
            Log::Info("[VNADS-EVENTS] RequestBanner");
            adUnitId = units.DefaultUnit();
            if (adUnitId.empty()) return false;
            ++state.CycleId(format);
            return true;
        case AdFormat::Rewarded:
            Log::Info("[VNADS-EVENTS] RequestRewardedAd: {}", adUnitId);
            if (adUnitId.empty()) return false;
            // Only the start of a pass counts a new cycle: with units A, B and C in the chain, a
            // request for A raises the id, and those for B and C report under the same one.
            if (chain ? chain->IsFirstUnit(adUnitId) : adUnitId == units.TierUnits().high) ++state.CycleId(format);
            return true;
        case AdFormat::Interstitial: break;
    }
    Log::Info("[VNADS-EVENTS] RequestInterstitial: {}", adUnitId);
    if (!chain) {
        if (adUnitId.empty()) return false;
        if (adUnitId == units.TierUnits().high) ++state.CycleId(format);
        return true;
    }
    // A unit outside the chain is taken as a call for the cycle's start.
    if (const PostBidAdUnitState* unit = chain->GetUnit(adUnitId)) {
        if (unit->Index == 0) ++state.CycleId(format);
    } else if (const PostBidAdUnitState* first = chain->GetFirstUnit()) {
        adUnitId = first->Id;
    } else {
        return false;
    }
    return true;
}

void AdRequestPath::Request(AdFormat format, const std::string& adUnitId) {
    std::string id = adUnitId;
    if (!Resolve(format, id)) return;
    const bool video = format != AdFormat::Banner;
    reporter.Send(RequestedEvent(format), format, Ilrd::CreateIlrd(id, FormatName(format), state.CycleId(format)),
                  video ? AdEventReporter::PostBidFields::WithFloorEcpm : AdEventReporter::PostBidFields::None);
    PublisherServices::Group().LogAdLoadEvent(id);
    if (format == AdFormat::Interstitial) state.interstitialPlacement = VantorInterstitialAd::RefreshAd();
    if (format == AdFormat::Rewarded) state.rewardedPlacement = VantorRewardedAd::RefreshAd();
    // Stamped before the bidder is asked, so the latency reported later includes the time spent
    // waiting for a bid.
    state.RequestedAt(format) = ads::Now();
    const std::string& slot = BidSlot(format);
    // The order of the tests matters. Without a slot the first-request flag is left untouched, and
    // a banner never reads it; otherwise the exchange reads the flag and clears it in one step, so
    // the second video request goes straight to Load.
    if (slot.empty() || (video && !std::exchange(state.IsFirstVideoRequest(format), false))) {
        Load(format, id);
        return;
    }
    AskForBid(format, id, slot);
}

const std::string& AdRequestPath::BidSlot(AdFormat format) const {
    switch (format) {
        case AdFormat::Interstitial: return state.headerBiddingInterstitialSlot;
        case AdFormat::Rewarded: return state.headerBiddingRewardedSlot;
        case AdFormat::Banner: break;
    }
    return state.headerBiddingBannerSlot;
}

void AdRequestPath::AskForBid(AdFormat format, const std::string& adUnitId, const std::string& slot) {
    const bool banner = format == AdFormat::Banner;
    // The bidder may answer on a thread of its own; the answer is taken on the game's.
    AdServices::Bidding().RequestBid(
        slot, banner ? kBannerBidWidth : kVideoBidWidth, banner ? kBannerBidHeight : kVideoBidHeight,
        [this, format, adUnitId, handle = owner.GetHandle()](const HeaderBidResult& result) {
            // The result is copied into the queued call, because the bidder's reference need not
            // last until the game's thread gets to it.
            VNAdvertisementManager::ExecuteOnMainThread([this, format, adUnitId, handle, result] {
                // Checked here and not when the answer arrives, as the owner may be destroyed
                // while the call waits in the queue; `this` must not be touched after that.
                if (handle.Alive()) BidAnswered(format, adUnitId, result);
            });
        });
}

void AdRequestPath::BidAnswered(AdFormat format, const std::string& adUnitId, const HeaderBidResult& result) {
    AdMediation& mediation = AdServices::Mediation();
    if (result.bid) {
        const std::string text = result.bid->Text();
        Log::Info("[VNADS-APS] {} success: {}", BidName(format), text);
        mediation.SetLocalExtraParameter(format, adUnitId, kHeaderBidParameter, text);
    } else {
        Log::Info("[VNADS-APS] {} failed: {}", BidName(format), result.error);
        mediation.SetLocalExtraParameter(format, adUnitId, kHeaderBidErrorParameter, result.error);
    }
    // A failed bid still leads to a load. The parameter is set first in both cases, so that it is
    // in place when the mediation asks for the ad.
    Load(format, adUnitId);
}

void AdRequestPath::Load(AdFormat format, const std::string& adUnitId) const {
    if (format == AdFormat::Banner) {
        AdServices::Mediation().CreateBanner(adUnitId, ads::kBannerPlacement, state.isAdaptiveBannerEnabled);
        return;
    }
    // Captures the format by value and nothing of this object, so the chain can call it with
    // whichever unit it picks.
    const auto load = [format](const std::string& unit) { AdServices::Mediation().Load(format, unit); };
    if (PostBidAdUnitManager* chain = state.Units(format).Chain()) {
        chain->LoadWithEcpmFloor(adUnitId, load, ads::Remote().GetText("max_price_floor_extra_param_key", "uF1Za"));
    } else {
        load(adUnitId);
    }
}

Task<> AdRequestPath::AfterRetryWait(AdFormat format, std::function<void()> retry) {
    const std::vector<int>& timers = state.timers;
    // Without periods `retry` is never run, and the remainder below would have no divisor.
    if (timers.empty()) {
        Log::Error("VNAdvertisementManager has not been initialized!");
        co_return;
    }
    int& index = state.RequestTimerIndex(format);
    // With periods of 5, 10 and 30 seconds, successive failures of a format wait 5, 10, 30 and
    // then 5 again. Each format keeps its own position in the list.
    co_await Delay(timers[std::size_t(index) % timers.size()], Clock::Real);
    index = (index + 1) % int(timers.size());
    retry();
}

Task<> AdRequestPath::Retry(AdFormat format, std::string adUnitId) {
    return AfterRetryWait(format, [this, format, adUnitId] {
        // The chain is looked up after the wait, so the retry follows the setup in force at that
        // moment. Without a chain the tier after the failed one goes through Request, and is
        // reported and timed as a new request.
        if (state.Units(format).Chain()) {
            chains.Retry(format, adUnitId);
        } else {
            Request(format, state.Units(format).TierAfter(adUnitId));
        }
    });
}

}  // namespace zarv
