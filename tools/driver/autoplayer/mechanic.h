#pragma once

#include "driver/autoplayer/hunter.h"

namespace zarv {

class ControlPanelController;
class InteractableBase;

/// Repairs the rocket: works through each control panel once the creature has the level for it, puts the game away
/// for the countdown, and reports to the rocket at the end.
class Mechanic : public Errand {
public:
    Mechanic(Hands& hands, Hunter& hunter) : Errand(hands), hunter(hunter) {}

    Deed UsePanel() override;
    Deed Pursue() override;

    /// From a panel's first sub-quest until its repair is paid.
    static bool IsSavingUp();

private:
    Deed Serve(const ControlPanelController& panel);
    /// Swims to that place within the site's reach and presses that button of it; none for a mere arrival.
    Deed Visit(const InteractableBase& site, Vec3 place, std::string_view button);
    /// A site takes items and shows its button only on an arrival.
    void StepOutOfReach(Vec3 place);

    Hunter& hunter;
};

}  // namespace zarv
