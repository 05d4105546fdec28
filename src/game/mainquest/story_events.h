#pragma once

#include "engine/core/event.h"

namespace zarv {

/// The statue gate's cinematic asks for an arrow to its guide, and gives it up again.
struct DivoziCinematicSetIndicatorEventHolder {
    static inline Event<> OnActivateIndicatorEvent;
    static inline Event<> OnDeactivateIndicatorEvent;
};

/// The guide's doings in the Deep Sea.
struct DivoziStoryEvents {
    static inline Event<> OnDivoziPathCompleted;
    static inline Event<> OnCthulhuStatueRised;
};

}  // namespace zarv
