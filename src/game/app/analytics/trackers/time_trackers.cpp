/*
 * Runs back-to-back countdowns and reports the minutes of play at the end of each. Init must come
 * before StartCounting, which takes up the saved rest of an interval or begins a full one;
 * FinishInterval then starts the next while counting is on. The main tracker counts from Construct
 * on, the live event one as the event's status changes.
 */
#include "game/app/analytics/trackers/time_trackers.h"

#include <limits>

#include "engine/core/numbers.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/runtime_event_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/framework/time_methods.h"

namespace zarv {

namespace {

constexpr int kDefaultIntervalSeconds = 600;
constexpr std::int64_t kSecondsPerMinute = 60;

}  // namespace

void ProgressionByTimeTracker::Init(RDataEventByTime& dataEventByTime, float intervalSeconds) {
    saved = dataEventByTime;
    // An interval below one second falls back to the default.
    interval = intervalSeconds >= 1 ? Saturate<int>(intervalSeconds) : kDefaultIntervalSeconds;
}

void ProgressionByTimeTracker::StartCounting() {
    isCounting = true;
    // Counting that stops and starts again within an interval keeps the countdown under way, so
    // two never run at once.
    if (isIntervalUnderWay) return;
    const int secondsLeft = saved->GetEventWaitTime(eventType);
    StartInterval(secondsLeft >= 1 ? secondsLeft : interval);
}

void ProgressionByTimeTracker::StopCounting() {
    isCounting = false;
    // Clears the saved rest, so that a later run begins with a full interval.
    saved->SetEventWaitTime(eventType, 0);
}

void ProgressionByTimeTracker::StartInterval(int seconds) {
    isIntervalUnderWay = true;
    // Set before the countdown, whose first tick comes at the start: of 600 seconds, 599 have not
    // yet begun.
    waitTimeTemp = seconds;
    TimeMethods::Countdown(WhileAlive(this, [this] { FinishInterval(); }),
                           WhileAlive(this, [this](float) { --waitTimeTemp; }), static_cast<float>(seconds), 1,
                           /*callOnStart=*/true, GetObject());
}

void ProgressionByTimeTracker::FinishInterval() {
    isIntervalUnderWay = false;
    const int intervalNumber = saved->GetEventWaitCount(eventType);
    // Uses the count from before the increase: a count of 3 with 600 seconds gives 30 minutes. The
    // product is taken in 64 bits, as it may exceed an int.
    Report(static_cast<int>(std::int64_t{intervalNumber} * interval / kSecondsPerMinute));
    // A damaged save may hold the largest count there is: it stays there rather than wrap round.
    if (intervalNumber < std::numeric_limits<int>::max()) saved->SetEventWaitCount(eventType, intervalNumber + 1);
    if (isCounting) StartInterval(interval);
}

void ProgressionByTimeTracker::SaveWaitTime() {
    // In its last second an interval must not be saved as 0, which reads as one that has not begun.
    if (isCounting) saved->SetEventWaitTime(eventType, std::max(waitTimeTemp, 1));
}

void RMainProgressionByTime::Construct(RDataEventByTime& dataEventByTime) {
    Init(dataEventByTime, RemoteManager::GetMainProgressionByTime());
    StartCounting();
}

void RMainProgressionByTime::Report(int minutes) {
    RAnalytics::Player::MainProgressionByTime(minutes);
}

void RLiveEventProgressionByTime::Construct(RDataEventByTime& dataEventByTime) {
    Init(dataEventByTime, RemoteManager::GetLiveEventProgressionByTime());
    liveEvent = FindInScenes<ILiveEventStatus>(Search::IncludeInactive);
    if (!liveEvent) return;
    EventManager::RuntimeEvent::OnRuntimeEventStatusChanged.Add(this, &RLiveEventProgressionByTime::OnStatusChanged);
    // An event that is already running may raise no further change, so its state is asked for
    // once.
    if (liveEvent->IsEventStarted()) StartCounting();
}

void RLiveEventProgressionByTime::Report(int minutes) {
    RAnalytics::LiveEvents::LiveEventProgressionByTime(liveEvent->CurrentEventType(), minutes,
                                                       liveEvent->GetMilestoneCurrentIndex());
}

void RLiveEventProgressionByTime::OnStatusChanged(bool isActive) {
    if (isActive) {
        StartCounting();
    } else {
        StopCounting();
    }
}

}  // namespace zarv
