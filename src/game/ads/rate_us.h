#pragma once

#include <functional>
#include <string>

namespace zarv {

class RemoteConfig;

/// The store's review prompt, asked for by level completions or at intervals of play. This game ships it switched
/// off, and nothing switches it on: its ways in then only log that it is off.
class RateUsPrompt {
public:
    /// Asks the store for its review prompt and says whether it was shown.
    using StoreReview = std::function<void(std::function<void(bool)>)>;

    explicit RateUsPrompt(bool enabled = false);

    /// Reads the prompt's rules and starts its first delay; nothing calls it while the switch is off.
    void Init(const RemoteConfig& config);
    /// A second of real time has passed. True while the delay still wants ticks.
    bool Tick();
    /// Whether the incremental prompt wants asking at `seconds` from now on, and how often after.
    bool IsIncremental() const { return rateUsShowLogic == "incremental"; }
    int FirstDisplayAfterStart() const { return firstRateUsDisplayAfterStart; }
    int DisplayInterval() const { return rateUsDisplayInterval; }

    /// The way in from the game's level completions; only the level-based prompt listens.
    void OnLevelCompleted(int level, double now);
    /// Asks as the configured logic says.
    void ShowRateUs(int level, double now);
    void IncrementalCheck(int level, double now);

    bool IsLevelReady(int level) const;
    /// `now` in seconds since start-up.
    bool IsTimerReady(double now);
    bool IsLocked() const { return isRateUsLocked; }

    StoreReview storeReview;

private:
    void LevelBasedCheck(int level, double now);
    void Request(int level, double now);

    bool isRateUsEnabled;
    int rateUsDisplayInterval = 100000;
    int firstRateUsDisplayAfterStart = 600;
    int firstRateUsLevelToDisplay = 10;
    int rateUsLevelFrequency = 100000;
    int firstRateUsDelay = 600;
    std::string rateUsShowLogic = "level_based";
    int lastLevelRateUsDisplayed = 0;
    double lastTimeRateUsDisplayed = 0;
    double timeSinceLastRateUsDisplayed = 0;
    int rateUsRemainingTime = 0;
    bool isRateUsLocked = false;
};

}  // namespace zarv
