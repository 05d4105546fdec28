#pragma once

#include "driver/autoplayer/errand.h"

namespace zarv {

/// Spends a set sum of real money in the shop, on what a player buys first: the bundles of the shop's main tab, the
/// smallest first, each once, as long as the sum allows. It buys as a player does, on the store's own sheet, and as
/// soon as the shop can be opened; what it has spent is what the game has counted toward the player's purchases.
class Spender : public Errand {
public:
    /// `budget` in US dollars.
    Spender(Hands& hands, double budget);

    Deed UsePanel() override;
    Deed Pursue() override;

private:
    /// The bundle's place among the tiles of the bundles panel, while the budget still holds it.
    std::optional<std::size_t> DueBundle() const;
    double Spent() const;

    double budget;
    /// What the player had paid before this run.
    double paidBefore;
    /// Set while the shop is open for a purchase of its, so that only its own sheet is answered with Buy.
    bool isBuying = false;
    double boughtAt = -1e9;
};

}  // namespace zarv
