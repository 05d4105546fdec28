#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// Analytics reports the name in lower case.
ZARV_ENUM(BossType, Tentarch, Brumaloth_1, Brumaloth_2, Brumaloth_3, ZombieMiniBoss, SwimmingChin, CrabBoss);

}  // namespace zarv
