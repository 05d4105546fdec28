/*
 * Decides whether an interstitial may show now, from settings read once and from the time and
 * level of the last ads. InitInterstitialRules must come first, then Tick once a second to run
 * down the first delay. InterstitialShown and RewardedClosed feed the times and levels that Decide
 * compares with, and Decide changes nothing but the report.
 */
#include "game/ads/interstitial_rules.h"

#include <cmath>

#include "engine/core/log.h"
#include "platform/publisher/remote_config.h"

namespace zarv {

void InterstitialRules::InitInterstitialRules(const RemoteConfig& config, std::int64_t totalTimeSpentMilliseconds) {
    if (initialized) return;
    initialized = true;
    Log::Info("[INTERSTITIAL-RULES] Initializing Interstitial Rules");
    displayInterval = config.GetInt("plarvok_ads_interstitial_display_interval", 60);
    firstLevelToDisplay = config.GetInt("plarvok_ads_interstitial_first_level_to_display", 15);
    levelFrequency = config.GetInt("plarvok_ads_interstitial_level_frequency", 2);
    firstDelay = config.GetInt("plarvok_ads_first_interstitial_delay", 0);
    showLogic = config.GetText("plarvok_ads_display_logic", "level_based");
    firstDisplayAfterStart = config.GetInt("plarvok_ads_interstitial_first_int_display_after_start", 90);
    enabled = config.GetBool("plarvok_interstitial_enabled", true);
    rewardedResetsTimer = config.GetBool("plarvok_ads_rewarded_resets_interstitial_timer", true);
    rewardedResetsLevelFrequency = config.GetBool("plarvok_ads_rewarded_resets_interstitial_level_frequency", true);
    // Earlier play shortens the delay: with a delay of 300 and 120000 ms played, 180 ticks remain.
    // At nought or below the lock never closes.
    remaining = firstDelay - static_cast<int>(totalTimeSpentMilliseconds / 1000);
    locked = remaining >= 1;
}

// With 2 remaining, two ticks return true and the third opens the lock and returns false.
bool InterstitialRules::Tick() {
    if (!locked) return false;
    // The lock opens on the tick after the count has reached nought.
    if (remaining < 1) {
        locked = false;
        return false;
    }
    --remaining;
    return true;
}

bool InterstitialRules::IsTimerReady(double now) const {
    if (locked) return false;
    // An interval of 0 switches off all the waiting below, including the rewarded cooldown and the
    // first display after start.
    if (displayInterval == 0) return true;
    if (rewardedResetsTimer && lastTimeRewardedDisplayed > 0) {
        // With an interval of 60 and a rewarded video closed at 100, 30 seconds are left at 130.
        // The cast drops fractions, so less than a whole second left counts as none.
        const int left = static_cast<int>(lastTimeRewardedDisplayed - now + displayInterval);
        if (left > 0) {
            Log::Info("TimerLock: Rewarded cooldown still in interval: {}", left);
            return false;
        }
    }
    // A time of 0 means that no interstitial has shown in this run. Just "incremental" and "all"
    // then wait for the time since start-up.
    if (lastTimeAdDisplayed == 0) {
        return (showLogic != "incremental" && showLogic != "all") || now >= firstDisplayAfterStart;
    }
    const int left = static_cast<int>(displayInterval - (now - lastTimeAdDisplayed));
    if (left < 1) return true;
    Log::Info("TimerLock: Still in interval: {}", left);
    return false;
}

// A value of -1 turns its rule off. With 15 and 2, level 15 is refused and 16 passes; after a show
// at 16, level 17 is refused and 18 passes.
AdShowResult InterstitialRules::CheckLevelRules(int level) const {
    if (firstLevelToDisplay == -1 && levelFrequency == -1) return AdShowResult::Allowed;
    if (firstLevelToDisplay >= 0 && level <= firstLevelToDisplay) return AdShowResult::LevelNotReached;
    if (levelFrequency >= 0 && level - lastLevelAdDisplayed < levelFrequency) return AdShowResult::LevelFrequency;
    return AdShowResult::Allowed;
}

// The first reason that applies wins, so the order decides what is reported. Until the settings
// are read `enabled` is false, and the answer is InterstitialDisabled.
AdShowResult InterstitialRules::Decide(double now, int level, bool adFree, EventParams& report) const {
    AdShowResult result = AdShowResult::Allowed;
    if (!enabled) {
        result = AdShowResult::InterstitialDisabled;
    } else if (adFree) {
        result = AdShowResult::AdFreePeriod;
    } else if (locked) {
        result = AdShowResult::FirstDelayLock;
    } else if (!IsTimerReady(now)) {
        result = AdShowResult::TimerCooldown;
    } else if (showLogic == "level_based" || showLogic == "all") {
        result = CheckLevelRules(level);
    }
    report.Set("result", std::string(EnumName(result)));
    report.Set("display_logic", showLogic.empty() ? std::string("unknown") : showLogic);
    report.Set("level", level);
    report.Set("time_since_start", static_cast<int>(now));
    // An ad that has not shown yet is reported as -1, to keep it apart from one shown 0 seconds
    // ago.
    const auto since = [&](double time) { return time > 0 ? static_cast<int>(now - time) : -1; };
    switch (result) {
        case AdShowResult::TimerCooldown:
            report.Set("time_since_last_ad", since(lastTimeAdDisplayed));
            report.Set("time_since_last_rewarded", since(lastTimeRewardedDisplayed));
            report.Set("display_interval", displayInterval);
            break;
        case AdShowResult::LevelNotReached: report.Set("first_level_to_display", firstLevelToDisplay); break;
        case AdShowResult::LevelFrequency:
            report.Set("level_frequency", levelFrequency);
            report.Set("levels_since_last_ad", level - lastLevelAdDisplayed);
            break;
        case AdShowResult::FirstDelayLock: report.Set("first_delay_remaining", remaining); break;
        case AdShowResult::InterstitialDisabled: report.Set("plarvok_interstitial_enabled", enabled); break;
        default: break;
    }
    return result;
}

void InterstitialRules::InterstitialShown(double now, int level) {
    lastTimeAdDisplayed = now;
    lastLevelAdDisplayed = level;
}

// The time is noted whatever the settings say, as IsTimerReady decides whether it counts; the
// level is moved here only if the setting allows it.
void InterstitialRules::RewardedClosed(double now, int level) {
    lastTimeRewardedDisplayed = now;
    if (rewardedResetsLevelFrequency) lastLevelAdDisplayed = level;
}

}  // namespace zarv
