#pragma once

#include "game/persistence/repositories/base_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// The clocks of the report on consumed energy, in seconds.
class RDataEnergyConsumed : public BaseRData {
public:
    using BaseRData::BaseRData;

    float GetEventConsumedTime();
    void SetEventConsumedTime(float time);
    float GetEventElapsedTime();
    void SetEventElapsedTime(float time);
};

}  // namespace zarv::inline GAME::inline DAL
