#pragma once

#include "engine/core/event.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

class ControlPanelController;

/// Mends a save in which a panel is completed but its module is not in the wallet.
class ControlPanelCheckCompletedCorrectly : public RBehaviour {
public:
    static inline Event<> OnControlPanelCurrencyCompensated;

    void CompensateCurrencyIfMissing(const ControlPanelController& panel) const;
};

}  // namespace zarv
