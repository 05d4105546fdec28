#pragma once

#include <cstdint>
#include <string>

#include "engine/core/enum.h"
#include "platform/publisher/event_params.h"

namespace zarv {

class RemoteConfig;

ZARV_ENUM(AdShowResult, Allowed, AdFreePeriod, TimerCooldown, LevelNotReached, LevelFrequency, FirstDelayLock,
          BannerDelayLock, InterstitialDisabled, BannerDisabled);

/// When an interstitial may interrupt the player: a switch, a lock for the first minutes of play, an interval since
/// the last one (and since the last rewarded video), and the levels. Times are seconds since start-up.
class InterstitialRules {
public:
    /// Reads the rules, once; the first delay counts the play of earlier runs too.
    void InitInterstitialRules(const RemoteConfig& config, std::int64_t totalTimeSpentMilliseconds);
    bool IsInitialized() const { return initialized; }
    /// A second of real time has passed. True while the first delay still wants ticks.
    bool Tick();
    bool IsLocked() const { return locked; }
    int RemainingFirstDelay() const { return remaining; }

    /// The answer, and what is reported with it.
    AdShowResult Decide(double now, int level, bool adFree, EventParams& report) const;
    void InterstitialShown(double now, int level);
    void RewardedClosed(double now, int level);
    double LastInterstitialTime() const { return lastTimeAdDisplayed; }

private:
    bool IsTimerReady(double now) const;
    AdShowResult CheckLevelRules(int level) const;

    bool initialized = false;
    bool enabled = false;
    int displayInterval = 0;
    int firstDelay = 0;
    int remaining = 0;
    bool locked = false;
    std::string showLogic;
    int firstDisplayAfterStart = 0;
    int firstLevelToDisplay = 0;
    int levelFrequency = 0;
    double lastTimeAdDisplayed = 0;
    int lastLevelAdDisplayed = 0;
    double lastTimeRewardedDisplayed = 0;
    bool rewardedResetsTimer = false;
    bool rewardedResetsLevelFrequency = false;
};

}  // namespace zarv
