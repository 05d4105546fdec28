#pragma once

#include "engine/core/event.h"

namespace zarv {

/// What the Rizid building tells. The two duration events carry how much a bought level changed the value, so that a
/// running countdown moves with it.
struct RizidBuildingEvents {
    Event<> OnUpgradePurchased;

    static inline Event<double> OnCooldownDurationDifferenceCalculated;
    static inline Event<double> OnActionDurationDifferenceCalculated;
};

}  // namespace zarv
