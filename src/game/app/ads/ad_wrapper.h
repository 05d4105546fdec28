#pragma once

#include <functional>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/core/static.h"

namespace zarv {

ZARV_ENUM(VNRewardedAdResult, Failed, Skipped, Finished);
ZARV_ENUM(InterstitialAdSource, InLevel, LevelComplete, LevelFail, Restart, InMeta, InSideLoop, Other);
ZARV_ENUM(RewardedAdCategory, Upgrade, Cosmetic, Booster, Income, Gatcha, Level, Other);
ZARV_ENUM(RewardedAdSource, NormalLevel, Shop, SpecialLevel, Meta, IapStore, LiveEvent, Other);

/// What the game needs of ad mediation.
class IAdWrapper {
public:
    /// While it is empty the game has no ads.
    static inline Static<Ref<IAdWrapper>> instance;

    /// Called when a rewarded video ends.
    std::function<void(VNRewardedAdResult)> rewardedAdResultCallback;

    virtual void Init() = 0;
    virtual bool IsMediationInitialized() const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(RewardedAdCategory category, RewardedAdSource source, const std::string& item) = 0;
    /// Whether the pacing rules allow one now. The check itself is reported.
    virtual bool ShouldShowInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(InterstitialAdSource source) = 0;

protected:
    virtual ~IAdWrapper() = default;
};

}  // namespace zarv
