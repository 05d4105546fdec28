#pragma once

#include <optional>
#include <string>
#include <utility>

#include "game/ads/ad_wrapper_state.h"

namespace zarv {

struct Ilrd;

/// An interstitial shown in place of a rewarded video, and what the video was asked for.
struct ReplacementImpression {
    std::string adUnitId, category, source, item;
    /// The rewarded placement's ad uuid, which the interstitial's revenue is reported under.
    std::string adUuid;
    /// "ecpm" when it beat a video that was ready, "no_fill" when there was none.
    std::string reason;
};

/// When an interstitial may stand in for a rewarded video: when it earns more than a ready video by the remote
/// multiplier, or when no video is ready and the no-fill guard lets a cheap one through. It keeps the stand-in that
/// is on its way, and the impression that its events and revenue go under.
class RewardedReplacement {
public:
    explicit RewardedReplacement(AdWrapperState& state) : state(state) {}

    /// The interstitial that would stand in for the rewarded video now, and why; none when it would not.
    std::optional<std::pair<std::string, std::string>> Choose() const;
    /// Whether an interstitial unit may take over a stand-in whose own unit failed.
    bool IsEligible(const std::string& interstitialUnit) const;
    /// Whether an interstitial would stand in for a video that did not fill.
    bool IsNoFillAvailable() const;

    /// The stand-in is shown in place of the video asked for.
    void Start(ReplacementImpression impression);
    /// A show call of either kind forgets what was on its way.
    void ClearInFlight();
    void DropImpression() { activeReplacementImpression.reset(); }
    bool IsInFlight() const { return isRewardedReplacementInFlight; }
    const std::string& RequestedUnit() const { return replacementRequestedUnitId; }
    /// A fallback unit takes over the stand-in.
    void MoveTo(const std::string& adUnitId);
    /// The interstitial of this callback is the stand-in on its way.
    bool IsShowOf(const std::string& adUnitId) const {
        return isRewardedReplacementInFlight && adUnitId == replacementRequestedUnitId;
    }
    /// The interstitial of this callback is the last stand-in, no longer on its way.
    bool IsStaleShowOf(const std::string& adUnitId) const {
        return !IsShowOf(adUnitId) && activeReplacementImpression && activeReplacementImpression->adUnitId == adUnitId;
    }
    const std::optional<ReplacementImpression>& Active() const { return activeReplacementImpression; }
    /// Marks a record as the stand-in's, with its reason.
    void AddFields(Ilrd& record) const;
    /// A video has loaded: the guard may tell of its next block.
    void VideoLoaded() { noFillGuardBlockReported = false; }

private:
    bool NoFillGuardBlocks(const std::string& interstitialUnit) const;

    AdWrapperState& state;
    bool isRewardedReplacementInFlight = false;
    std::string replacementRequestedUnitId;
    std::optional<ReplacementImpression> activeReplacementImpression;
    /// The guard tells of a block once, until it lets one through or a video loads.
    mutable bool noFillGuardBlockReported = false;
};

}  // namespace zarv
