#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// How hard the camera shakes.
ZARV_ENUM(ShakeType, Soft, Light, Medium, Hard, VeryHard);

}  // namespace zarv
