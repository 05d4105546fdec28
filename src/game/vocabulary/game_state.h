#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// Changed only through the game-state broker.
ZARV_ENUM(GameState, WaitingToStart, Running, Final, Success, Fail, Reloading);

}  // namespace zarv
