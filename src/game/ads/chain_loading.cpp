/*
 * Moves a format's request up and down its chain of ad units as ads load or fail. Loaded climbs:
 * it records the price and asks for the next unit until there is none it may ask for. Retry
 * repeats a failed unit while it has attempts left, and GaveUp then steps down or starts again at
 * the first unit. A show promised after a failure travels along in the shared state as a flag and
 * a unit id, and both directions have to keep the two in step. The format's chain must be active,
 * as its pointer is used unchecked.
 */
#include "game/ads/chain_loading.h"

#include "engine/core/log.h"
#include "game/ads/ad_request_path.h"
#include "platform/ads/ad_services.h"

namespace zarv {

namespace {

// Carries its own trailing space, so that a log line reads well with or without the word.
std::string_view KindOf(AdFormat format) {
    return format == AdFormat::Rewarded ? "rewarded " : "";
}

}  // namespace

void ChainLoading::Retry(AdFormat format, const std::string& adUnitId) {
    PostBidAdUnitManager& chain = *state.Units(format).Chain();
    if (PostBidAdUnitState* unit = chain.GetUnit(adUnitId)) {
        if (chain.HasRetryAttemptsLeft(unit)) {
            Log::Info("[POSTBID] Retrying {}unit [{}] {} (retry={})", KindOf(format), unit->Index, unit->Id,
                      unit->RetryAttempts);
            requests.Request(format, unit->Id);
        } else {
            GaveUp(format, *unit);
        }
        return;
    }
    // The id is not in the chain, so the chain starts from its first unit. For a rewarded video
    // that is skipped while the first unit still holds an ad; an interstitial is asked for
    // regardless.
    const PostBidAdUnitState* first = chain.GetFirstUnit();
    if (!first || (format == AdFormat::Rewarded && state.rewarded.IsUnitReady(first->Id))) return;
    requests.Request(format, first->Id);
}

// Clears the unit's price and load mark and counts the failed cycle before it looks for another
// unit. An ad already waiting one step down is shown if a show was promised, and otherwise left
// alone without a new request.
void ChainLoading::GaveUp(AdFormat format, PostBidAdUnitState& unit) {
    FormatUnits& units = state.Units(format);
    PostBidAdUnitManager& chain = *units.Chain();
    const std::string_view kind = KindOf(format);
    PostBidAdUnitManager::ResetEcpm(&unit);
    units.SetLoaded(unit.Id, false);
    chain.AddConsecutiveFailCycle(&unit);
    const auto show = [&](const PostBidAdUnitState& target) {
        // The promise is withdrawn before the show, so that a later load does not serve it a
        // second time.
        state.PendingShowAfterFail(format) = false;
        AdServices::Mediation().Show(format, target.Id, "");
    };
    if (const PostBidAdUnitState* previous = chain.GetPreviousUnit(&unit)) {
        if (!units.IsUnitReady(previous->Id)) {
            Log::Info("[POSTBID] Retry failed for {}unit[{}]. Requesting previous unit[{}] (not ready)", kind,
                      unit.Index, previous->Index);
            // Loaded serves the promise only to the unit named here. Without the move it would
            // keep waiting for the unit that has just given up.
            if (state.PendingShowAfterFail(format)) state.PendingShowAdUnitId(format) = previous->Id;
            requests.Request(format, previous->Id);
        } else if (state.PendingShowAfterFail(format)) {
            Log::Info("[POSTBID] Retry failed for {}unit[{}]. Previous unit[{}] ready. Showing now.", kind, unit.Index,
                      previous->Index);
            show(*previous);
        } else {
            Log::Info("[POSTBID] Retry failed for {}unit[{}]. Previous unit already ready; no request", kind,
                      unit.Index);
        }
    } else if (const PostBidAdUnitState* first = chain.GetFirstUnit()) {
        if (!units.IsUnitReady(first->Id)) {
            Log::Info("[POSTBID] Retry failed for first {}unit. Restart chain from first unit", kind);
            if (state.PendingShowAfterFail(format)) state.PendingShowAdUnitId(format) = first->Id;
            requests.Request(format, first->Id);
        } else if (state.PendingShowAfterFail(format)) {
            Log::Info("[POSTBID] First unit ready. Showing now");
            show(*first);
        }
    }
    chain.ResetCycle();
}

std::optional<double> ChainLoading::Loaded(AdFormat format, const AdInfo& info) {
    FormatUnits& units = state.Units(format);
    PostBidAdUnitManager& chain = *units.Chain();
    const bool rewarded = format == AdFormat::Rewarded;
    // The mark is set before the chain lookup, so a unit outside the chain is marked too, though
    // it then returns no multiplier.
    units.SetLoaded(info.adUnitId, true);
    bool servedPending = false;
    if (state.PendingShowAfterFail(format) && state.PendingShowAdUnitId(format) == info.adUnitId) {
        state.PendingShowAfterFail(format) = false;
        state.PendingShowAdUnitId(format).clear();
        Log::Info("[POSTBID] {} pending show: unit {} loaded. Showing now", rewarded ? "Rewarded" : "Interstitial",
                  info.adUnitId);
        AdServices::Mediation().Show(format, info.adUnitId, "");
        servedPending = true;
    }
    PostBidAdUnitState* unit = chain.GetUnit(info.adUnitId);
    if (!unit) return std::nullopt;
    // Read before UpdateLastEcpm runs, so the value returned is the one in force as the ad came
    // in. It stays empty for a fixed multiplier or one not above zero.
    std::optional<double> loadedMultiplier;
    if (PostBidAdUnitManager::IsDynamicMultiplierEnabled(*unit) &&
        PostBidAdUnitManager::GetFloorMultiplier(*unit) > 0) {
        loadedMultiplier = PostBidAdUnitManager::GetFloorMultiplier(*unit);
    }
    // A revenue of 0.012 dollars for one impression becomes an eCPM of 12.
    const double ecpm = info.revenue * ads::kThousand;
    // A price no better than the unit below is only logged; the climb goes on.
    if (const PostBidAdUnitState* previous = chain.GetPreviousUnit(unit); previous && ecpm <= previous->LastECPM) {
        Log::Info("[POSTBID] {}eCPM dropped. unit[{}] {:.2f} <= prev {:.2f}", rewarded ? "Rewarded " : "", unit->Index,
                  ecpm, previous->LastECPM);
    }
    chain.UpdateLastEcpm(unit, ecpm);
    // The promised show has taken this ad, so the climb stops here without asking for the next
    // unit.
    if (servedPending) {
        if (!rewarded) state.isInterstitialReady = true;
        return loadedMultiplier;
    }
    const PostBidAdUnitState* next = chain.GetNextUnit(unit);
    // A next unit shut out by its failures ends the climb just as the top of the chain does.
    if (next && !chain.IsUnitDisabledDueToConsecutiveFails(next)) {
        if (rewarded) {
            Log::Info("[POSTBID] Requesting next rewarded unit: [{}] {}", next->Index, next->Id);
        } else {
            Log::Info("[POSTBID] Loaded unit[{}] {}. Requesting next unit[{}] {}", unit->Index, unit->Id, next->Index,
                      next->Id);
        }
        requests.Request(format, next->Id);
        return loadedMultiplier;
    }
    if (next) {
        Log::Info("[POSTBID] {}oaded unit[{}] {}. Next unit[{}] {} disabled (consecutive fails). Not requesting",
                  rewarded ? "Rewarded l" : "L", unit->Index, unit->Id, next->Index, next->Id);
    }
    // Reached only when the climb is over. With three interstitial units, the loads of the first
    // two normally ask for the next one and return above, and the third sets the flag.
    if (!rewarded) state.isInterstitialReady = true;
    chain.ResetCycle();
    return loadedMultiplier;
}

}  // namespace zarv
