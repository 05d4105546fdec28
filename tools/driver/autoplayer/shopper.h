#pragma once

#include "driver/autoplayer/errand.h"
#include "driver/autoplayer/wishes.h"

namespace zarv {

/// Saves for whichever of its wishes feels cheapest, the way there included, and buys it as soon as the wallet allows.
class Shopper : public Errand {
public:
    using Errand::Errand;

    Deed UsePanel() override;
    Deed Pursue() override;

private:
    /// The panel's "Close" when there is nothing to buy in it.
    Deed BuyIn(std::string_view panel);
};

}  // namespace zarv
