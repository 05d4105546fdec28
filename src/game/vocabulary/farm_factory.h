/*
 * Describes factories that make several products: a factory record holds its type and a list, and
 * each product in it keeps its own currency, amount, timer and leaving time.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/shared_list.h"

namespace zarv {

/// Saved by number: add members at the end only.
ZARV_ENUM(FarmFactoryType, Null, Bottle, Energy, Pearl, Shell);

/// One product of a factory.
struct FarmCurrencyRData {
    CurrencyType type{};
    double currentProduction = 0;
    double generatorTimeRemaining = 0;  ///< Seconds.
    // Kept per product, so each can have its own leaving time; empty when none is recorded.
    std::optional<std::string> offlineTime{};

    void Describe(Fields& fields) {
        fields("type", type)("currentProduction", currentProduction);
        fields("generatorTimeRemaining", generatorTimeRemaining)("offlineTime", offlineTime);
    }
};

struct FarmFactoryRData {
    FarmFactoryType type{};
    // Starts from NewList, so a new factory has a list before any product is added.
    SharedList<FarmCurrencyRData> products = NewList<FarmCurrencyRData>();

    void Describe(Fields& fields) { fields("type", type)("products", products); }
};

}  // namespace zarv
