#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// The creature's six upgrades. Saved by number: add members at the end only.
ZARV_ENUM(UpgradeType, CargoCapacity, CatchingRadius, CatchingSpeed, CatchingTentacles, HP, MoveSpeed);

}  // namespace zarv
