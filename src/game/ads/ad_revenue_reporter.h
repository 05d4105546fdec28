#pragma once

#include "game/ads/ad_wrapper_state.h"

namespace zarv {

class RewardedReplacement;
struct AdInfo;

/// Tells what each impression earned: to attribution and analytics with its placement, to the revenue forwarding
/// and the lifetime revenue, and as the publisher's impression events. A stand-in interstitial earns as the video
/// it stood in for.
class AdRevenueReporter {
public:
    AdRevenueReporter(AdWrapperState& state, const RewardedReplacement& replacement)
        : state(state), replacement(replacement) {}

    void Report(AdFormat format, const AdInfo& info);

private:
    AdWrapperState& state;
    const RewardedReplacement& replacement;
};

}  // namespace zarv
