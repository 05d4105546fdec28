/*
 * Saves times, a first flag and an alive count for timer spawners, with keys built from an enum
 * tag. Times also take an index, so one tag can hold several times but has a single flag and a
 * single count.
 */
#include "game/persistence/repositories/r_data_spawner_timer.h"

#include "game/persistence/repositories/r_data_keys.h"

namespace zarv::inline GAME::inline DAL {
namespace {

constexpr const char* SPAWNER_TIMER_TIME = "S_T_T_";
constexpr const char* SPAWNER_TIMER_FIRST = "S_T_F_";
constexpr const char* SPAWNER_TIMER_ALIVE_COUNT = "S_T_Alive_Count_";

/// The doubled underscore is in players' files.
std::string TimerKey(const std::string& prefix, SpawnerTimerTag tag) {
    // With the prefix "S_T_T_" the key begins "S_T_T__".
    return KeyOf(prefix + "_", tag);
}

}  // namespace

std::string RDataSpawnerTimer::GetSpawnerTime(int index, SpawnerTimerTag tag) {
    // The index goes straight after the tag's key with no separator; the setter must build the key
    // in the same way.
    return repository.Get(TimerKey(SPAWNER_TIMER_TIME, tag) + std::to_string(index), std::string());
}

void RDataSpawnerTimer::SetSpawnerTime(int index, const std::string& time, SpawnerTimerTag tag) {
    repository.Set(TimerKey(SPAWNER_TIMER_TIME, tag) + std::to_string(index), time);
}

// The fallback is true, so a tag without a saved flag counts as first.
bool RDataSpawnerTimer::GetSpawnerFirst(SpawnerTimerTag tag) {
    return repository.Get(TimerKey(SPAWNER_TIMER_FIRST, tag), true);
}

void RDataSpawnerTimer::SetSpawnerFirst(bool isFirst, SpawnerTimerTag tag) {
    repository.Set(TimerKey(SPAWNER_TIMER_FIRST, tag), isFirst);
}

// A result of 0 can mean a saved 0 or no saved count.
int RDataSpawnerTimer::GetSpawnerAliveCount(SpawnerTimerTag tag) {
    return repository.Get(TimerKey(SPAWNER_TIMER_ALIVE_COUNT, tag), 0);
}

void RDataSpawnerTimer::SetSpawnerAliveCount(int count, SpawnerTimerTag tag) {
    repository.Set(TimerKey(SPAWNER_TIMER_ALIVE_COUNT, tag), count);
}

}  // namespace zarv::inline GAME::inline DAL
