#pragma once

#include <string>

#include "game/ads/ad_wrapper_state.h"
#include "game/app/ads/ad_wrapper.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

class AdEventReporter;
class AdRequestPath;
class ChainLoading;
class RewardedAds;
class RewardedReplacement;
struct AdError;
struct AdInfo;

/// Keeps an interstitial loaded and shows it: the mediation's callbacks for one, its readiness with the report of
/// each question, and the fallback when a show fails. An interstitial standing in for a rewarded video hands its
/// outcome to the rewarded side.
class InterstitialAds {
public:
    struct Parts {
        AdRequestPath& requests;
        ChainLoading& chains;
        RewardedReplacement& replacement;
        const AdEventReporter& reporter;
        RewardedAds& rewarded;
    };

    InterstitialAds(const RBehaviour& owner, AdWrapperState& state, Parts parts)
        : owner(owner), state(state), parts(parts) {}

    bool IsReady() const;
    void Show(InterstitialAdSource source);

    void Loaded(const AdInfo& info);
    void LoadFailed(const std::string& adUnitId, const AdError& error);
    void Displayed(const AdInfo& info);
    void Clicked(const AdInfo& info);
    void Hidden(const AdInfo& info);
    void DisplayFailed(const AdInfo& info, const AdError& error);

private:
    std::string UnitToShow() const;
    /// Another unit of the chain shows in place of one that failed; false when none can.
    bool ShowFallback(const AdInfo& info);
    /// Tells of each question whether an interstitial is ready, held back to one report in a few seconds.
    void ReportShowCall(const std::string& adUnitId, bool ready) const;

    const RBehaviour& owner;
    AdWrapperState& state;
    Parts parts;

    mutable bool hasReportedShowCall = false;
    mutable bool lastShowCallIsReady = false;
    mutable std::string lastShowCallAdUnitId;
    mutable double lastShowCallEventAt = 0;
    mutable int suppressedShowCallCount = 0;
};

}  // namespace zarv
