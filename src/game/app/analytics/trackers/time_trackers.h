#pragma once

#include "game/app/bridges/tracked_readings.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_event_by_time.h"

namespace zarv {

/// Reports play time at a fixed interval. An interval that a restart cuts off is taken up again.
class ProgressionByTimeTracker : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("eventType", eventType); }
    void OnPause(bool) override { SaveWaitTime(); }
    void OnFocus(bool) override { SaveWaitTime(); }
    void OnQuit() override { SaveWaitTime(); }

protected:
    void Init(RDataEventByTime& dataEventByTime, float intervalSeconds);
    void StartCounting();
    /// The interval under way still ends with its report.
    void StopCounting();

private:
    virtual void Report(int minutes) = 0;

    void StartInterval(int seconds);
    void FinishInterval();
    void SaveWaitTime();

    EventByTimeType eventType{};
    Ref<RDataEventByTime> saved;
    int interval = 0;
    /// The seconds of this interval that have not yet begun.
    int waitTimeTemp = 0;
    bool isCounting = false;
    bool isIntervalUnderWay = false;
};

class RMainProgressionByTime : public ProgressionByTimeTracker {
public:
    void Construct(RDataEventByTime& dataEventByTime);

private:
    void Report(int minutes) override;
};

/// Counts only while a live event runs.
class RLiveEventProgressionByTime : public ProgressionByTimeTracker {
public:
    void Construct(RDataEventByTime& dataEventByTime);

private:
    void Report(int minutes) override;
    void OnStatusChanged(bool isActive);

    Ref<ILiveEventStatus> liveEvent;
};

}  // namespace zarv
