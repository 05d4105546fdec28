#pragma once

#include "driver/autoplayer/hunter.h"

namespace zarv {

/// Joins the running live event as a player does: opens its screen from the HUD, looks at the ranking, hunts the
/// event's fish until its first reward step opens, and claims every step the event button's badge announces.
class EventGoer : public Errand {
public:
    EventGoer(Hands& hands, Hunter& hunter) : Errand(hands), hunter(hunter) {}

    Deed UsePanel() override;
    Deed Pursue() override;

private:
    Hunter& hunter;
    bool hasLooked = false;
    /// How much of the event's currency was held when its screen was last open.
    double heldAtLastLook = 0;
    bool hasSeenRanking = false;
};

}  // namespace zarv
