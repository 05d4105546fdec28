#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// What a tentacle must be to catch a target.
ZARV_ENUM(TentacleType, None, GhostTentacle);

/// Which weapons can take a target.
ZARV_ENUM(CatchType, Tentacle = 1, CrabClaws = 2);
ZARV_FLAGS(CatchType);

}  // namespace zarv
