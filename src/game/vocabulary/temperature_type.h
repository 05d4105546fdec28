#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// The shape of a hot or cool spot's reach.
ZARV_ENUM(TemperatureType, Box, Circle);

}  // namespace zarv
