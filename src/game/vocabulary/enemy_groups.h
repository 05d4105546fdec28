#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// Decides which income and experience stats apply, and whether the crab claws may strike.
ZARV_ENUM(EnemyArea, CoralSea, DeepSea);

/// Decides which stat shortens the catch, and which damage table a direct hit reads.
ZARV_ENUM(EnemyCatchingType, Standard, DroneCatchingSpeed, GhostCatchingSpeed, Brumaloth);

}  // namespace zarv
