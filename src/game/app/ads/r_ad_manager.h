#pragma once

#include "engine/core/event.h"
#include "game/app/ads/ad_wrapper.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/rewarded_name.h"

namespace zarv {

/// The one gateway to ads.
class RAdManager : public RBehaviour {
public:
    /// A rewarded video was watched to its reward.
    static inline Event<> OnRwSeen;
    /// True when a video has become available after a wait; false when the last one has been used up.
    static inline Event<bool> OnRewardedShowable;

    void OnCreate() override;
    void OnStart() override { Run(AwaitRewardedVideo()); }

    /// False, with nothing changed, when there is no video. `prize` runs at most once, and only while `owner` lives.
    static bool ShowRewarded(const Tracked* owner, Action prize, RewardedName placement);
    static bool CheckIsRewardedAvailable();
    /// As last seen by the once-a-second poll.
    static bool IsHasRewarded() { return *isHasRewarded; }

    static void ShowInterstitial();
    static bool CheckIsInterstitialAvailable();

private:
    Task<> AwaitRewardedVideo();
    void OnRewardedResult(VNRewardedAdResult result);

    static inline Static<bool> isHasRewarded;
    static inline Static<Action> prizeAction;
};

}  // namespace zarv
