#pragma once

#include <cstdint>

#include "game/ads/interstitial_rules.h"

namespace zarv {

class RemoteConfig;

/// Whether a banner may show: a switch, and a lock for the first minutes of play over all runs.
class BannerRules {
public:
    /// Reads the rules, once; the delay counts the play of earlier runs too.
    void Init(const RemoteConfig& config, std::int64_t totalTimeSpentMilliseconds);
    bool IsInitialized() const { return initialized; }
    /// A second of real time has passed. True while the delay still wants ticks.
    bool Tick();
    bool IsLocked() const { return locked; }
    bool IsEnabled() const { return enabled; }
    int RemainingDelay() const { return remaining; }

    AdShowResult Decide(bool adFree, EventParams& report) const;

private:
    bool initialized = false;
    bool enabled = false;
    int firstDelay = 0;
    int remaining = 0;
    bool locked = false;
};

}  // namespace zarv
