#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// The kind of area that the player is in, as a bit mask. `HideAll` has the bits of `Default` and `Tutorial`.
ZARV_ENUM(ZoneTypes, None = 0, Default = 1, Boss = 2, Tutorial = 4, HideAll = 5);
ZARV_FLAGS(ZoneTypes);

}  // namespace zarv
