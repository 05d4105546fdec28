#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace zarv {

struct PlayerEventBus {
    struct Navigation {
        /// Warps the creature to that world position.
        static inline Event<Vec3> OnPlayerPositionChange;
    };
};

}  // namespace zarv
