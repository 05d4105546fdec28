#pragma once

#include <string>

#include "game/persistence/repositories/base_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// The last login day, as "yyyy-MM-dd", and the streak of consecutive days.
class RDataPlaytimeControl : public BaseRData {
public:
    using BaseRData::BaseRData;

    std::string GetPlaytimeDayValue();
    void SetPlaytimeDayValue(const std::string& playTime);
    int GetPlaytimeDayStreak();
    void SetPlaytimeDayStreak(int streak);
};

}  // namespace zarv::inline GAME::inline DAL
