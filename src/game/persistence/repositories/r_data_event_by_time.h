#pragma once

#include "game/persistence/repositories/base_r_data.h"
#include "game/vocabulary/event_by_time_type.h"

namespace zarv::inline GAME::inline DAL {

/// The clocks of the progress reports that go out by play time.
class RDataEventByTime : public BaseRData {
public:
    using BaseRData::BaseRData;

    int GetEventWaitTime(EventByTimeType tag);
    void SetEventWaitTime(EventByTimeType tag, int time);
    int GetEventWaitCount(EventByTimeType tag);
    void SetEventWaitCount(EventByTimeType tag, int count);
};

}  // namespace zarv::inline GAME::inline DAL
