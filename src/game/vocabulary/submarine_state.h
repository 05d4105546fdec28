#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// Where the elevator's submarine is: at the Coral Sea's dock, at the Deep Sea's, riding, or arriving after the rocket.
ZARV_ENUM(SubmarineState, Up, Down, Running, QuestPlay);

}  // namespace zarv
