#pragma once

#include "game/persistence/repositories/base_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// The clocks of the report on emptied stomachs, in seconds.
class RDataStomachDumped : public BaseRData {
public:
    using BaseRData::BaseRData;

    float GetEventDumpedTime();
    void SetEventDumpedTime(float time);
    float GetEventElapsedTime();
    void SetEventElapsedTime(float time);
};

}  // namespace zarv::inline GAME::inline DAL
