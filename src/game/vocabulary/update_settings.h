#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/fields.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

/// One row of an upgrade table: a level's value and its cost.
struct UpdateSettings {
    float value = 0;
    std::vector<CurrencyAmount> currencies{};

    /// Copies as much of the cost as fits and returns how many slots were written.
    int FillCurrencies(std::span<CurrencyAmountStruct> slots) const {
        const size_t count = std::min(currencies.size(), slots.size());
        for (size_t i = 0; i < count; ++i) {
            slots[i] = {currencies[i].currencyType, currencies[i].currencyValue};
        }
        return static_cast<int>(count);
    }

    void Describe(Fields& fields) { fields("value", value)("currencies", currencies); }
};

}  // namespace zarv
