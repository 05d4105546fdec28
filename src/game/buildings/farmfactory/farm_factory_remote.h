#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// One product of a factory: what it makes, how fast and how much may wait.
struct FarmCurrencyRemote {
    CurrencyType type{};
    /// Minutes a cycle; one of 0 or less never runs.
    float productionMinute = 0;
    float productionGainAmount = 0;
    float maximumProduction = 0;

    void Describe(Fields& fields) {
        fields("type", type)("productionMinute", productionMinute)("productionGainAmount", productionGainAmount);
        fields("maximumProduction", maximumProduction);
    }
};

struct FarmFactoryRemote {
    std::string version;
    std::string description;
    bool isActive = false;

    void Describe(Fields& fields) { fields("version", version)("description", description)("isActive", isActive); }
};

/// A factory with a fixed set of products.
struct FarmFactoryDefaultRemote : FarmFactoryRemote {
    std::vector<FarmCurrencyRemote> products;

    void Describe(Fields& fields) {
        FarmFactoryRemote::Describe(fields);
        fields("products", products);
    }
};

struct LevelSpecificProducts {
    /// The player's level as shown, from 1.
    int requirmentLevel = 0;
    std::vector<FarmCurrencyRemote> products;

    void Describe(Fields& fields) { fields("requirmentLevel", requirmentLevel)("products", products); }
};

/// A factory whose products change with its level; entry i is level i.
struct FarmFactoryLevelableRemote : FarmFactoryRemote {
    std::vector<LevelSpecificProducts> levelSpecificProducts;

    void Describe(Fields& fields) {
        FarmFactoryRemote::Describe(fields);
        fields("levelSpecificProducts", levelSpecificProducts);
    }
};

}  // namespace zarv
