#pragma once

#include "engine/core/event.h"

namespace zarv {

/// What one enemy tells the components that hang off it.
struct EnemyEvents {
    /// The fill of its catch bar, from 0 to 1, each time the bar is redrawn.
    Event<float> OnEnemyHealthChanged;
};

}  // namespace zarv
