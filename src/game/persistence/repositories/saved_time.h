#pragma once

#include <cstdint>

#include "engine/core/date_time.h"

namespace zarv::inline GAME::inline DAL {

/// The local date of a saved file time. One that was never set counts as now, so that no offline time has passed.
inline DateTime DateOrNow(std::int64_t fileTime) {
    return fileTime == 0 ? DateTime::Now() : DateTime::FromFileTime(fileTime);
}

}  // namespace zarv::inline GAME::inline DAL
