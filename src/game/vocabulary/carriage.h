#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

/// One eaten thing in the stomach: what it drops and how much room it takes.
struct Carriage {
    std::vector<CurrencyAmount> currencyDrops{};
    int capacity = 0;

    void Describe(Fields& fields) { fields("currencyDrops", currencyDrops)("capacity", capacity); }
};

/// Everything in the stomach, summed by currency.
struct CollectedCurrency {
    std::vector<CurrencyAmount> currencyDrops{};
    int capacity = 0;

    void Describe(Fields& fields) { fields("currencyDrops", currencyDrops)("capacity", capacity); }
};

}  // namespace zarv
