/*
 * Runs a countdown on a ticker and works out from a stored start time whether a window of hours
 * has passed.
 */
#include "game/rewards/energy/ad_reward.h"

#include "engine/core/date_time.h"
#include "game/app/services/ticker.h"

namespace zarv {

void AdRewardCountdown::StartCountdown() {
    if (time <= 0) return;
    // The ticker is scheduled once and resumed later, so repeated starts do not add a second one.
    if (_tickerID) {
        Ticker::Resume(*_tickerID);
    } else {
        _tickerID = Ticker::Schedule(c_TickIntervalSeconds, [this] { Tick(); }, this);
    }
}

void AdRewardCountdown::StopCountdown() {
    if (!_tickerID) return;
    Ticker::Pause(*_tickerID);
    timeRemaining = time;
}

void AdRewardCountdown::Tick() {
    timeRemaining -= c_TickIntervalSeconds;
    onUpdated.Invoke();
    if (timeRemaining > 0) return;
    // Stopping refills the time and has to come before onCompleted, or it would undo a restart
    // made by a handler.
    StopCountdown();
    onCompleted.Invoke();
}

bool LimitedAdRewardWithCountdown::HasTimePassed(const std::optional<std::string>& startText, double hours) {
    const double window = hours * 3600;
    _countdown.SetTime(window);
    bool passed = true;
    // Missing or unreadable text counts as passed. With a window of 4 hours and 1 elapsed, the
    // result is false and 10800 seconds remain.
    if (const std::optional<DateTime> start = startText ? DateTime::TryParse(*startText) : std::nullopt) {
        const double elapsedHours = (DateTime::Now() - *start).TotalHours();
        passed = elapsedHours >= hours;
        _countdown.SetTimeRemaining(passed ? window : (hours - elapsedHours) * 3600);
    } else {
        _countdown.SetTimeRemaining(window);
    }
    _countdown.StartCountdown();
    return passed;
}

}  // namespace zarv
