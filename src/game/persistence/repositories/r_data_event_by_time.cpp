/*
 * Keeps a wait time and a wait count per event tag in the key-value repository. Each key joins a
 * prefix to the tag's enum name, so renaming a member loses its saved values.
 */
#include "game/persistence/repositories/r_data_event_by_time.h"

#include "game/persistence/repositories/r_data_keys.h"

namespace zarv::inline GAME::inline DAL {
namespace {

constexpr const char* kWaitTime = "EVENT_WAIT_TIME_";
constexpr const char* kWaitCount = "EVENT_WAIT_COUNT_";

}  // namespace

int RDataEventByTime::GetEventWaitTime(EventByTimeType tag) {
    return repository.Get(KeyOf(kWaitTime, tag), 0);
}

void RDataEventByTime::SetEventWaitTime(EventByTimeType tag, int time) {
    repository.Set(KeyOf(kWaitTime, tag), time);
}

int RDataEventByTime::GetEventWaitCount(EventByTimeType tag) {
    // A count that was never saved reads as 1, whereas the time starts at 0.
    return repository.Get(KeyOf(kWaitCount, tag), 1);
}

void RDataEventByTime::SetEventWaitCount(EventByTimeType tag, int count) {
    repository.Set(KeyOf(kWaitCount, tag), count);
}

}  // namespace zarv::inline GAME::inline DAL
