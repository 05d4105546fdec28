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

}  // namespace zarv
