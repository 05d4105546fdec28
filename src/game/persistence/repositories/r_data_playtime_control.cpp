/*
 * Reads and writes the day text and the streak straight through the repository, with no model in
 * RStorage.
 */
#include "game/persistence/repositories/r_data_playtime_control.h"

#include "game/persistence/repositories/r_data_keys.h"

namespace zarv::inline GAME::inline DAL {

std::string RDataPlaytimeControl::GetPlaytimeDayValue() {
    return repository.Get(RData::PLAYTIME_DAY_TIME, std::string());
}

// Leaves the streak as it is, so a caller that changes both needs both setters.
void RDataPlaytimeControl::SetPlaytimeDayValue(const std::string& playTime) {
    repository.Set(RData::PLAYTIME_DAY_TIME, playTime);
}

// A streak that was never saved reads as 0.
int RDataPlaytimeControl::GetPlaytimeDayStreak() {
    return repository.Get(RData::PLAYTIME_DAY_STREAK, 0);
}

void RDataPlaytimeControl::SetPlaytimeDayStreak(int streak) {
    repository.Set(RData::PLAYTIME_DAY_STREAK, streak);
}

}  // namespace zarv::inline GAME::inline DAL
