#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

/// A place where things are sold, by the names of its buttons.
struct Counter {
    /// Where the creature must be; nothing for the HUD.
    std::optional<Vec3> place;
    /// Both are empty for an offer that springs up by itself.
    std::string opener;
    std::string panel;
};

/// Something that is for sale and that the player would like.
struct Wish {
    Counter counter;
    /// Below the counter's panel, if it has one.
    std::string button;
    std::vector<CurrencyAmount> costs;
    /// Above 1 the price feels higher than it is, below 1 lower.
    double reluctance = 1;
};

/// The next step of all that is for sale: upgrade cards, the market, the farm, and gates, bases and shoals. They take
/// the place of what `wishes` held, in the room that it had, so that a list made again and again is not grown afresh.
void ListWishes(std::vector<Wish>& wishes);

}  // namespace zarv
