#pragma once

#include "engine/core/static.h"

namespace zarv {

/// What the features below the tutorial need to know of it. Only the tutorial manager writes it.
struct TutorialFlag {
    /// True from the start of an unfinished tutorial until its gate opens.
    static inline Static<bool> isTutorial;
};

/// Only the elevator between the seas writes it.
struct RideFlag {
    /// True while the creature rides from one sea to the other.
    static inline Static<bool> isRiding;
};

/// Only the linear quest manager writes it.
struct LinearQuestFlag {
    static inline Static<bool> isActive;
    static inline Static<bool> didTakeReward;
    /// The chain's panel has been opened in this run; until then nothing else shows it.
    static inline Static<bool> isOpened;
};

}  // namespace zarv
