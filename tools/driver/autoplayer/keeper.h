#pragma once

#include "driver/autoplayer/errand.h"

namespace zarv {

/// Keeps Rizid busy once it is freed: it calls Rizid out whenever it has rested, and buys its upgrades at the den
/// with whatever it can afford there.
class Keeper : public Errand {
public:
    using Errand::Errand;

    Deed UsePanel() override;
    Deed Pursue() override;

private:
    Deed Summon();
    Deed Upgrade();
};

}  // namespace zarv
