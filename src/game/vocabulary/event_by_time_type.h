#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// The two progress reports that go out by play time.
ZARV_ENUM(EventByTimeType, main_progression_by_time, live_event_progression_by_time);

}  // namespace zarv
