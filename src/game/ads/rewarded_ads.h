#pragma once

#include <string>

#include "game/ads/ad_wrapper_state.h"
#include "game/app/ads/ad_wrapper.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

class AdEventReporter;
class AdRequestPath;
class ChainLoading;
class RewardedReplacement;
struct AdError;
struct AdInfo;
struct Ilrd;

/// Keeps a rewarded video loaded, shows it or an interstitial in its place, and tells the game how it ended: the
/// result callback gets `Finished` once the reward has come, `Skipped` for a video closed early and `Failed` for
/// one that could not play.
class RewardedAds {
public:
    struct Parts {
        AdRequestPath& requests;
        ChainLoading& chains;
        RewardedReplacement& replacement;
        const AdEventReporter& reporter;
    };

    RewardedAds(const RBehaviour& owner, IAdWrapper& wrapper, AdWrapperState& state, Parts parts)
        : owner(owner), wrapper(wrapper), state(state), parts(parts) {}

    bool IsAvailable() const;
    void Show(RewardedAdCategory category, RewardedAdSource source, const std::string& item);

    void Loaded(const AdInfo& info);
    void LoadFailed(const std::string& adUnitId, const AdError& error);
    void Displayed(const AdInfo& info);
    void Clicked(const AdInfo& info);
    void RewardReceived(const AdInfo& info);
    void Hidden(const AdInfo& info);
    void DisplayFailed(const AdInfo& info, const AdError& error);

    /// The interstitial standing in for a video is on screen.
    void ReplacementShown(const Ilrd& record);
    /// It was closed, and pays as a video watched to its end.
    void ReplacementWatched(const AdInfo& info);
    /// It could not show: a ready video goes on in its place, or the video fails.
    void ReplacementFailed();

private:
    /// Another unit of the chain shows, or is loaded to show, in place of one that failed; false when none can.
    bool ShowFallback(const AdInfo& info);
    void TellResult(VNRewardedAdResult result) const;

    const RBehaviour& owner;
    IAdWrapper& wrapper;
    AdWrapperState& state;
    Parts parts;
};

}  // namespace zarv
