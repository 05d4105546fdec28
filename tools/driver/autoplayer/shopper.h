#pragma once

#include <map>
#include <string>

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

    /// The wishes of this look and frame: both of the errand's steps ask for them in one decision.
    const std::vector<Wish>& Wishes();

    /// Other wishes come to feel cheaper on the way there, and must not turn the creature round.
    std::optional<Wish> chosen;
    std::vector<Wish> wishes;
    std::optional<std::pair<int, std::int64_t>> wishesListedAt;
    /// When the creature reached the counter of the wish it is after, on the unscaled clock.
    std::optional<double> arrivedAt;
    /// The buttons whose counters showed nothing on arrival, and until when they are passed by.
    std::map<std::string, double> shunnedUntil;
};

}  // namespace zarv
