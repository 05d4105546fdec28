#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// The kinds of temperature notice.
ZARV_ENUM(LavaInfoType, Stat, Danger, Info);

}  // namespace zarv
