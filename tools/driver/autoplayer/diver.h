#pragma once

#include "driver/autoplayer/errand.h"

namespace zarv {

/// Takes the elevator down once the Coral Sea's story allows, and in the Deep Sea keeps out of the worst of the heat:
/// it buys up the coolers and cools off in them.
class Diver : public Errand {
public:
    using Errand::Errand;

    Deed UsePanel() override;
    Deed Pursue() override;

private:
    Deed RideDown();
    Deed CoolOff();
    Deed BuyCooler();
};

}  // namespace zarv
