#pragma once

#include "engine/core/fields.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// One entry of a table from which a reward is drawn.
struct ItemDropChange {
    CurrencyType currencyType = CurrencyType::All;
    double currencyValue = 0;
    float itemDropChance = 0;

    float Chance() const { return itemDropChance; }

    void Describe(Fields& fields) {
        fields("currencyType", currencyType)("currencyValue", currencyValue)("itemDropChance", itemDropChance);
    }
};

}  // namespace zarv
