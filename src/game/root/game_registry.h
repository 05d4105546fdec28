#pragma once

#include "engine/scene/registry.h"

namespace zarv {

/// Every component and system of the engine and the game.
Registry GameRegistry();

}  // namespace zarv
