#pragma once

#include "engine/core/fields.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// Costs, rewards and drops are lists of these.
struct CurrencyAmount {
    CurrencyType currencyType = CurrencyType::All;
    double currencyValue = 0;

    bool operator==(const CurrencyAmount&) const = default;

    void Describe(Fields& fields) { fields("currencyType", currencyType)("currencyValue", currencyValue); }
};

/// A slot of a caller-owned array that is filled without allocating.
struct CurrencyAmountStruct {
    zarv::CurrencyType CurrencyType{};
    double CurrencyValue = 0;
};

/// A price set in content.
struct CurrencySpendSettings {
    CurrencyType type{};
    int amount = 0;

    void Describe(Fields& fields) { fields("type", type)("amount", amount); }
};

}  // namespace zarv
