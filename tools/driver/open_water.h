#pragma once

#include "engine/core/math.h"

namespace zarv {

/// Far from both seas, so that nothing else lives there.
inline constexpr Vec3 kOpenWater{-1000, 0, 0};

/// For tests and measurements: makes an empty lagoon there, once, and puts the player in its middle.
void MoveToOpenWater();

}  // namespace zarv
