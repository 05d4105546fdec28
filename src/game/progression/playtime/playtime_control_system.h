#pragma once

#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_playtime_control.h"

namespace zarv {

/// Once each start, a second in, tells whether the player came back on the next day, after a gap, or on a Monday.
class PlaytimeControlSystem : public RBehaviour {
public:
    void Construct(RDataPlaytimeControl& data);
    void ControlPlaytimeDayStreak();

private:
    Task<> OnControlPlaytimeDayStreak();

    Ref<RDataPlaytimeControl> rDataPlaytimeControl;
};

}  // namespace zarv
