#pragma once

#include "engine/core/date_time.h"

namespace zarv {

/// A timed window as a feature asks about it. Every answer reads the clock.
class IEventTime {
public:
    virtual bool IsActive() const = 0;
    virtual bool IsOffline() const = 0;
    virtual bool IsReadyToRestart() const = 0;
    virtual DateTime GetEventStartDate() const = 0;
    virtual DateTime GetEventEndDate() const = 0;

protected:
    IEventTime() = default;
    ~IEventTime() = default;
    IEventTime(const IEventTime&) = default;
    IEventTime& operator=(const IEventTime&) = default;
};

/// A window that can start again: active for its duration, then resting for its offline span, then ready. Its owner
/// saves the start.
class DateEvent final : public IEventTime {
public:
    DateEvent(DateTime start, TimeSpan duration, TimeSpan offlineDuration)
        : startDate(start), endDate(start + duration), duration(duration), offlineDuration(offlineDuration) {}

    bool IsActive() const override;
    bool IsOffline() const override;
    bool IsReadyToRestart() const override;
    DateTime GetEventStartDate() const override { return startDate; }
    DateTime GetEventEndDate() const override { return endDate; }
    DateTime GetEventRestartDate() const { return endDate + offlineDuration; }
    /// Negative once the end has passed.
    TimeSpan GetRemainingTime() const;
    /// Keeps the duration and the rest.
    void SetStartTime(DateTime start);

private:
    DateTime startDate;
    DateTime endDate;
    TimeSpan duration;
    TimeSpan offlineDuration;
};

/// A window that opens each week on one weekday, for whole days from its midnight.
class EventTime final : public IEventTime {
public:
    static constexpr int c_DURATION_DAY = 7;

    /// 0 is Sunday.
    EventTime(int startDay, TimeSpan duration) : startDay(startDay), duration(duration) {}

    bool IsActive() const override;
    bool IsOffline() const override;
    bool IsReadyToRestart() const override { return true; }
    /// The next such weekday, today included, at midnight.
    DateTime GetEventStartDate() const override;
    DateTime GetEventEndDate() const override { return GetEventStartDate() + duration; }

private:
    int startDay;
    TimeSpan duration;
};

}  // namespace zarv
