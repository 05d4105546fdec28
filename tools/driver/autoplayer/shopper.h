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
    /// What it has set out to buy or, failing that, the cheapest wish; nothing while the wallet falls short of it.
    std::optional<Wish> DueWish();
    /// The panel's "Close" when there is nothing to buy in it.
    Deed BuyIn(std::string_view panel);

    /// Other wishes come to feel cheaper on the way there, and must not turn the creature round.
    std::optional<Wish> chosen;
};

}  // namespace zarv
