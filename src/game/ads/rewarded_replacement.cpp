/*
 * Decides whether a ready interstitial may stand in for a rewarded video, and remembers the one
 * that does. There are two grounds, each with its own remote switch: the interstitial is worth
 * enough more than the ready video, or no video is ready. Choose picks the unit and the reason,
 * Start records the impression, MoveTo follows a change of unit and ClearInFlight ends the
 * attempt. Remote values are read at each decision, so a changed setting takes effect at the next
 * one.
 */
#include "game/ads/rewarded_replacement.h"

#include <utility>

#include "engine/core/log.h"
#include "game/ads/ilrd.h"
#include "platform/publisher/analytics_service.h"
#include "platform/publisher/remote_config.h"

namespace zarv {

using ads::Remote;

namespace {

bool IsOnForEcpm() {
    return Remote().GetBool("plarvok_rewarded_replacement_enabled", false);
}

bool IsOnForNoFill() {
    return Remote().GetBool("plarvok_rewarded_replacement_no_fill_enabled", false);
}

double EcpmMultiplier() {
    return Remote().GetDouble("plarvok_rewarded_replacement_ecpm_multiplier", 1.0);
}

}  // namespace

// Returns the interstitial unit with the reason "ecpm" or "no_fill", or nothing if the video
// should go ahead. Changes no replacement state beyond the guard's report flag; the caller passes
// the choice to Start.
std::optional<std::pair<std::string, std::string>> RewardedReplacement::Choose() const {
    const bool onEcpm = IsOnForEcpm();
    const bool onNoFill = IsOnForNoFill();
    if (!onEcpm && !onNoFill) return std::nullopt;
    const std::string interstitial = state.interstitial.ReadyUnit();
    if (interstitial.empty()) return std::nullopt;
    const std::string rewarded = state.rewarded.ReadyUnit();
    if (!rewarded.empty()) {
        const double multiplier = EcpmMultiplier();
        const double interEcpm = state.LoadedEcpm(interstitial);
        const double rewardedEcpm = state.LoadedEcpm(rewarded);
        // With a multiplier of 1.5 and a video at 10, the interstitial must be above 15; exactly
        // 15 keeps the video. An eCPM of zero or less on either side rules the swap out, and so
        // does having only the no-fill switch on.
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

// Applies the same rules as Choose to a unit the caller names, without checking that this unit is
// ready.
bool RewardedReplacement::IsEligible(const std::string& interstitialUnit) const {
    const std::string rewarded = state.rewarded.ReadyUnit();
    if (rewarded.empty()) return IsOnForNoFill() && !NoFillGuardBlocks(interstitialUnit);
    const double multiplier = EcpmMultiplier();
    const double interEcpm = state.LoadedEcpm(interstitialUnit);
    const double rewardedEcpm = state.LoadedEcpm(rewarded);
    return IsOnForEcpm() && interEcpm > 0 && rewardedEcpm > 0 && interEcpm > multiplier * rewardedEcpm;
}

bool RewardedReplacement::IsNoFillAvailable() const {
    if (!IsOnForNoFill()) return false;
    const std::string interstitial = state.interstitial.ReadyUnit();
    return !interstitial.empty() && !NoFillGuardBlocks(interstitial);
}

// Holds back an interstitial that is worth too little next to recent videos, and reports the block
// once. It is reached from availability checks as well as from Choose, so it can run many times
// for one block.
bool RewardedReplacement::NoFillGuardBlocks(const std::string& interstitialUnit) const {
    const double multiplier = Remote().GetDouble("plarvok_rewarded_replacement_no_fill_ecpm_multiplier", 0.0);
    const int timeout = Remote().GetInt("plarvok_rewarded_replacement_no_fill_timeout_seconds", 60);
    const double drought = ads::Now() - state.lastRewardedPresenceAt;
    const double interEcpm = state.LoadedEcpm(interstitialUnit);
    const double average = state.recentEcpms.RewardedAverage();
    // With a multiplier of 0.5 and a rewarded average of 8, an interstitial at 4 or less is
    // blocked. The block lifts once no video has loaded or shown for the timeout, 60 seconds by
    // default; a timeout below 1 never lifts it. The default multiplier of 0, an empty history or
    // an invalid eCPM leaves the guard off.
    const bool blocks = multiplier > 0 && !(timeout >= 1 && drought >= timeout) && RecentEcpms::IsValid(interEcpm) &&
                        average > 0 && interEcpm <= multiplier * average;
    if (!blocks) {
        // Rearms the report, so the next block after a pass is logged and sent again.
        noFillGuardBlockReported = false;
        return false;
    }
    if (!std::exchange(noFillGuardBlockReported, true)) {
        Log::Info(
            "[RW-REPLACEMENT] No-fill replacement blocked by ecpm guard. inter {:.2f} <= rewarded avg {:.2f} x "
            "{:.2f}",
            interEcpm, average, multiplier);
        ads::SendPublisherEvent("rw_replacement_no_fill_guard_blocked", AnalyticsService::kNoLevel,
                                {{"ad_unit_id", interstitialUnit},
                                 {"inter_ecpm", interEcpm},
                                 {"recent_rw_ecpm_avg", average},
                                 {"guard_multiplier", multiplier},
                                 {"drought_seconds", static_cast<int>(drought)}});
    }
    return true;
}

void RewardedReplacement::Start(ReplacementImpression impression) {
    // The id is copied before the impression is moved from below.
    replacementRequestedUnitId = impression.adUnitId;
    isRewardedReplacementInFlight = true;
    activeReplacementImpression = std::move(impression);
}

// The impression itself stays, so AddFields still marks records made after this, such as those for
// the close.
void RewardedReplacement::ClearInFlight() {
    isRewardedReplacementInFlight = false;
    replacementRequestedUnitId.clear();
}

// Keeps the requested unit and the impression's unit the same when another interstitial takes
// over.
void RewardedReplacement::MoveTo(const std::string& adUnitId) {
    replacementRequestedUnitId = adUnitId;
    if (activeReplacementImpression) activeReplacementImpression->adUnitId = adUnitId;
}

// Without an impression the record is left untouched.
void RewardedReplacement::AddFields(Ilrd& record) const {
    if (!activeReplacementImpression) return;
    record.isRewardedReplacement = true;
    record.replacementReason = activeReplacementImpression->reason;
}

}  // namespace zarv
