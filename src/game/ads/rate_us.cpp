/*
 * Decides when to ask the player for a store rating. Init reads the settings and sets a start
 * delay that Tick counts down; until it has run out, both readiness checks refuse. After that a
 * request depends on the time since the last popup and, in the level-based logic, on the level
 * too. A request that passes goes to the store review call, and its answer moves the last shown
 * level and time, which the next checks measure from. Each check reports its outcome to analytics.
 */
#include "game/ads/rate_us.h"

#include <cmath>

#include "engine/core/log.h"
#include "platform/publisher/publisher_core.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

// As a level setting this switches the condition off; IsLevelReady tests for it before comparing
// levels.
constexpr int kAny = -1;

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

RateUsPrompt::RateUsPrompt(bool enabled) : storeReview(PublisherCore::RequestStoreReview), isRateUsEnabled(enabled) {}

void RateUsPrompt::Init(const RemoteConfig& config) {
    Log::Info("[RATE-US] Initializing RateUs functionality");
    if (!isRateUsEnabled) {
        Log::Info("[RATE-US] Rate Us disabled via remote config");
        return;
    }
    rateUsDisplayInterval = config.GetInt("plarvok_rate_us_display_interval", 100000);
    firstRateUsDisplayAfterStart = config.GetInt("plarvok_rate_us_first_display_after_start", 600);
    firstRateUsLevelToDisplay = config.GetInt("plarvok_rate_us_first_level_to_display", 10);
    rateUsLevelFrequency = config.GetInt("plarvok_rate_us_level_frequency", 100000);
    rateUsShowLogic = config.GetText("plarvok_rate_us_display_logic", "level_based");
    firstRateUsDelay = config.GetInt("plarvok_rate_us_first_delay", 600);
    // Init restarts the countdown from the full delay. A delay of 0 or less leaves the prompt
    // unlocked at once, with no Tick needed.
    rateUsRemainingTime = firstRateUsDelay;
    isRateUsLocked = rateUsRemainingTime >= 1;
}

// Returns true while the countdown needs further calls. The unlocking takes one call more than the
// delay: with a delay of 2, two calls return true and bring it to 0, and the third unlocks and
// returns false.
bool RateUsPrompt::Tick() {
    if (!isRateUsLocked) return false;
    if (rateUsRemainingTime < 1) {
        isRateUsLocked = false;
        return false;
    }
    --rateUsRemainingTime;
    return true;
}

void RateUsPrompt::OnLevelCompleted(int level, double now) {
    // Under any other display logic a finished level does nothing, and the prompt comes only
    // through ShowRateUs.
    if (isRateUsEnabled && rateUsShowLogic == "level_based") LevelBasedCheck(level, now);
}

void RateUsPrompt::ShowRateUs(int level, double now) {
    if (!isRateUsEnabled) {
        Log::Info("[RATE-US] Rate Us disabled via remote config");
    } else if (IsIncremental()) {
        IncrementalCheck(level, now);
    } else {
        LevelBasedCheck(level, now);
    }
}

// With a first level of 10 and a frequency of 50, level 10 is refused, as the comparison is
// strict, and level 11 passes if nothing was shown yet. After a popup at 11 the next level to pass
// is 61. A last level below 1 counts as nothing shown, which lets the first popup skip the
// frequency.
bool RateUsPrompt::IsLevelReady(int level) const {
    if (isRateUsLocked) return false;
    const int sinceLast = level - lastLevelRateUsDisplayed;
    if (firstRateUsLevelToDisplay == kAny && rateUsLevelFrequency == kAny) return true;
    if (firstRateUsLevelToDisplay == kAny) return sinceLast >= rateUsLevelFrequency;
    if (rateUsLevelFrequency == kAny) return level > firstRateUsLevelToDisplay;
    return level > firstRateUsLevelToDisplay && (sinceLast >= rateUsLevelFrequency || lastLevelRateUsDisplayed < 1);
}

bool RateUsPrompt::IsTimerReady(double now) {
    if (isRateUsLocked) return false;
    if (rateUsDisplayInterval == 0) return true;
    // A last time of 0 stands for no popup yet, so the interval does not hold back the first one.
    if (lastTimeRateUsDisplayed == 0 && now < rateUsDisplayInterval) return true;
    // Kept in a member because the analytics events send it. The returns above leave the earlier
    // value in place.
    timeSinceLastRateUsDisplayed = now - lastTimeRateUsDisplayed;
    // Truncation makes the prompt ready once less than one whole unit is left. With an interval of
    // 100 and a last popup at 40, a time of 139 leaves 1 and is refused, while 139.5 leaves 0.5
    // and passes.
    return std::trunc(rateUsDisplayInterval - timeSinceLastRateUsDisplayed) < 1;
}

void RateUsPrompt::LevelBasedCheck(int level, double now) {
    // Both checks run before either result is tested, so the event below can tell which of them
    // held the prompt back.
    const bool levelReady = IsLevelReady(level);
    const bool timerReady = IsTimerReady(now);
    if (levelReady && timerReady) return Request(level, now);
    Log::Info("[RATE-US] LOCKED on ShowRateUs");
    PublisherServices::Analytics().SendEvent("RateUsEvent_NotShowCalled", level,
                                             {{"is_level_ready", std::string(TrueOrFalse(levelReady))},
                                              {"is_timer_ready", std::string(TrueOrFalse(timerReady))},
                                              {"time_since_last_time_rate_us_displayed", timeSinceLastRateUsDisplayed},
                                              {"last_displayed_rate_us_time", lastTimeRateUsDisplayed}});
}

void RateUsPrompt::IncrementalCheck(int level, double now) {
    const bool timerReady = IsTimerReady(now);
    if (timerReady) return Request(level, now);
    Log::Info("[RATE-US] LOCKED on ShowRateUs");
    PublisherServices::Analytics().SendEvent("RateUsEvent_NotShowCalled", level,
                                             {{"is_timer_ready", std::string(TrueOrFalse(timerReady))},
                                              {"time_since_last_time_rate_us_displayed", timeSinceLastRateUsDisplayed},
                                              {"last_displayed_rate_us_time", lastTimeRateUsDisplayed}});
}

void RateUsPrompt::Request(int level, double now) {
    Log::Info("[RATE-US] ShowRateUs called");
    // Sent before the store answers, so it counts requests rather than popups, and its times still
    // describe the previous popup.
    PublisherServices::Analytics().SendEvent("RateUsEvent_ShowCalled", level,
                                             {{"time_since_last_time_rate_us_displayed", timeSinceLastRateUsDisplayed},
                                              {"last_displayed_rate_us_time", lastTimeRateUsDisplayed}});
    // The callback captures `this`, so the prompt must stay alive and in place until it has run.
    // Level and time are those of the request, however late the answer comes.
    storeReview([this, level, now](bool shown) {
        // A refusal changes no state, so the next check may ask again without waiting for a new
        // interval.
        if (!shown) {
            Log::Info("[RATE-US] Rate Us popup couldn't be shown");
            return;
        }
        lastTimeRateUsDisplayed = now;
        lastLevelRateUsDisplayed = level;
        Log::Info("[RATE-US] Rate Us popup was shown successfully");
    });
}

}  // namespace zarv
