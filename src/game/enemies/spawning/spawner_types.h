#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// How an area refills; each has its class in patterns/.
ZARV_ENUM(SpawnerType, Standard, Timer, Unit, Quest, Converter, Manuel);
/// Whether the members of a unit area swim about, or stay posed toward the camera.
ZARV_ENUM(UnitSpawnType, Move, Stay);
/// `Spawning` while a refill is under way.
ZARV_ENUM(SpawnerState, Idle, Spawning);

}  // namespace zarv
