#include "game/app/analytics/trackers/time_trackers.h"

#include "engine/async/wait.h"
#include "engine/core/numbers.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/runtime_event_events.h"
#include "game/app/remote/remote_manager.h"

namespace zarv {

namespace {

constexpr int kDefaultIntervalSeconds = 600;
constexpr std::int64_t kSecondsPerMinute = 60;

}  // namespace

void ProgressionByTimeTracker::Init(RDataEventByTime& dataEventByTime, float intervalSeconds) {
    saved = dataEventByTime;
    interval = intervalSeconds >= 1 ? Saturate<int>(intervalSeconds) : kDefaultIntervalSeconds;
}

void ProgressionByTimeTracker::StartCounting() {
    isCounting = true;
    if (!std::exchange(isIntervalUnderWay, true)) Run(CountDown());
}

void ProgressionByTimeTracker::StopCounting() {
    isCounting = false;
    saved->SetEventWaitTime(eventType, 0);
}

Task<> ProgressionByTimeTracker::CountDown() {
    waitTimeTemp = saved->GetEventWaitTime(eventType);
    while (isCounting) {
        if (waitTimeTemp < 1) waitTimeTemp = interval;
        for (; waitTimeTemp > 0; --waitTimeTemp) co_await Delay(1, Clock::Scaled);
        const int intervalNumber = saved->GetEventWaitCount(eventType);
        Report(static_cast<int>(std::int64_t{intervalNumber} * interval / kSecondsPerMinute));
        saved->SetEventWaitCount(eventType, intervalNumber + 1);
    }
    isIntervalUnderWay = false;
}

void ProgressionByTimeTracker::SaveWaitTime() {
    if (isCounting) saved->SetEventWaitTime(eventType, waitTimeTemp);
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
