#pragma once

#include <optional>

#include "engine/core/date_time.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_playtime_control.h"

namespace zarv {

/// Once each start, a second in, tells whether the player came back on the next day, after a gap, or on a Monday.
class PlaytimeControlSystem : public RBehaviour {
public:
    void Construct(RDataPlaytimeControl& data);
    void ControlPlaytimeDayStreak();

    /// The day last recorded; nothing when none is, or it does not read as a day.
    std::optional<DateTime> TryGetLastLoginDate() const;
    /// Whole calendar days from that day's midnight to now.
    static int CalculateDaysDifference(const DateTime& lastLoginDate);

private:
    Task<> OnControlPlaytimeDayStreak();
    void SetInitialLoginData();
    void IncrementDayStreak();
    void ResetLoginStreak();
    static void CheckMondayLogin();
    void SetLoginData(const DateTime& date);

    Ref<RDataPlaytimeControl> rDataPlaytimeControl;
};

}  // namespace zarv
