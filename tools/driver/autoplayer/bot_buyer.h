#pragma once

#include "driver/autoplayer/errand.h"

namespace zarv {

/// Buys one hunter and one gatherer at the bot shop of each sea, once the bones for one lie well spare, and leaves
/// them to work.
class BotBuyer : public Errand {
public:
    using Errand::Errand;

    Deed UsePanel() override;
    Deed Pursue() override;
};

/// Once Rizid is free, rides up from the Deep Sea to the Coral Sea's bot shop if the bones for a bot there lie well
/// spare, and stays up until they are spent, when the diver takes the creature down again. It comes before the diver, which would
/// otherwise take it straight back down; the buying itself is the bot buyer's.
class BotShopTrip : public Errand {
public:
    using Errand::Errand;

    Deed UsePanel() override { return {}; }
    Deed Pursue() override;

private:
    bool isGoingUp = false;
};

}  // namespace zarv
