/*
 * Answers whether a timed window is open, resting or ready by comparing its dates with the clock
 * on each call. DateEvent stores its dates; EventTime works them out from today's weekday.
 */
#include "game/progression/liveevents/event_dates.h"

namespace zarv {

bool DateEvent::IsActive() const {
    const DateTime now = DateTime::Now();
    return startDate <= now && now < endDate;
}

bool DateEvent::IsOffline() const {
    const DateTime now = DateTime::Now();
    return endDate <= now && now < GetEventRestartDate();
}

bool DateEvent::IsReadyToRestart() const {
    return GetEventRestartDate() <= DateTime::Now();
}

TimeSpan DateEvent::GetRemainingTime() const {
    return endDate - DateTime::Now();
}

void DateEvent::SetStartTime(DateTime start) {
    startDate = start;
    endDate = start + duration;
}

DateTime EventTime::GetEventStartDate() const {
    const DateTime today = DateTime::Today();
    // The second remainder keeps the result within 0 to 6, since C++ gives a negative remainder
    // for a negative difference. With startDay 1 on a Friday (5), -4 becomes 3, which is Monday.
    const int ahead = ((startDay - today.DayOfWeek()) % c_DURATION_DAY + c_DURATION_DAY) % c_DURATION_DAY;
    return today.AddDays(ahead);
}

bool EventTime::IsActive() const {
    const DateTime now = DateTime::Now();
    return GetEventStartDate() <= now && now < GetEventEndDate();
}

bool EventTime::IsOffline() const {
    return GetEventEndDate() <= DateTime::Now();
}

}  // namespace zarv
