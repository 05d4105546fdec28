#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// Who drew on the energy cargo.
ZARV_ENUM(EnergyCargoCapacityTransferorType, None = 0, Player = 1, Gatherer = 3, Hunter = 5);

}  // namespace zarv
