#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

/// What a kind of enemy costs to catch, and what it pays.
struct SpecialConfig {
    /// Seconds, before the catcher's stats.
    float caughtDuration = 0;
    /// Paid into the stomach, before the income stats.
    std::vector<CurrencyAmount> dropList;
    int expValue = 0;
    /// The room that it takes in the stomach.
    int capacityValue = 0;

    void Describe(Fields& fields);
    /// Content may write `[level, build, further drops]` to take the values from config/enemies/balance.json.
    static void ExpandShorthand(const Json& brief, Json& full);
};

}  // namespace zarv
