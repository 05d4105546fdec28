#pragma once

#include "engine/core/event.h"

namespace zarv {

struct SubmarineBus {
    /// The elevator between the seas has set off.
    static inline Event<> OnSubmarineRun;
};

}  // namespace zarv
