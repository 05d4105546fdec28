#pragma once

#include "engine/core/event.h"

namespace zarv {

/// How the story starts the lesson on lava. Nothing in the Coral Sea listens.
struct TemperatureTutorial {
    /// Asks for the lesson to be marked as done and the temperature to be shown.
    static inline Event<> OnActivateTutorial;
    static inline Event<> OnShowTutorialUIElements;
};

}  // namespace zarv
