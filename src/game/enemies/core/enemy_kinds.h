#pragma once

#include "engine/core/enum.h"
#include "game/vocabulary/enemy_groups.h"

namespace zarv {

/// How an enemy takes being hunted.
ZARV_ENUM(EnemyReactionType, Reckless, Run, Fighter);

/// With `Default` the catch bar refills when the catcher lets go; with `None` it runs on.
ZARV_ENUM(RegenType, None, Default);

}  // namespace zarv
