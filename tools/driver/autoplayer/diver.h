#pragma once

#include "driver/autoplayer/errand.h"

namespace zarv {

/// Takes the elevator down once the Coral Sea's story allows, and in the Deep Sea keeps out of the worst of the heat:
/// it buys up the coolers and cools off in them. Whenever the farm up in the Coral Sea has filled its store, it rides
/// up to empty it, and down again.
class Diver : public Errand {
public:
    using Errand::Errand;

    Deed UsePanel() override;
    Deed Pursue() override;

private:
    Deed RideDown();
    Deed RideUp();
    Deed VisitTheFarm();
    Deed CoolOff();
    Deed BuyCooler();

    bool isVisitingTheFarm = false;
    bool isCoolingOff = false;
    double cooledAt = -1e9;
};

}  // namespace zarv
