#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// Decides which income and experience stats apply.
ZARV_ENUM(EnemyArea, CoralSea, DeepSea);

/// Decides which stat shortens the catch.
ZARV_ENUM(EnemyCatchingType, Standard, DroneCatchingSpeed, GhostCatchingSpeed, Brumaloth);

/// How an enemy takes being hunted.
ZARV_ENUM(EnemyReactionType, Reckless, Run, Fighter);

/// With `Default` the catch bar refills when the catcher lets go; with `None` it runs on.
ZARV_ENUM(RegenType, None, Default);

}  // namespace zarv
