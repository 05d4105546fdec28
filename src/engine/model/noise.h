#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace zarv {

/// Smooth hills and hollows from -1 to 1, about one unit apart.
float Noise(Vec2 point, std::uint32_t seed);

}  // namespace zarv
