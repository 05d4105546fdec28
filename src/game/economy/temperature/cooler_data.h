#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// One level of a cooler; the price is what buying this level costs, and the first level is free.
struct CoolerSettings {
    CurrencyType upgradeCurrencyType{};
    float upgradePrice = 0;
    float upgradeRadius = 0;
    /// Degrees taken off the water's warmth within the radius.
    float upgradeCooling = 0;
    /// The share of a level at which the gauge settles within the radius.
    float coolDownAmount = 1;
    /// How many heat levels below the area's own the gauge settles.
    int levelDownAmount = 0;

    void Describe(Fields& fields) {
        fields("upgradeCurrencyType", upgradeCurrencyType)("upgradePrice", upgradePrice)("upgradeRadius",
                                                                                         upgradeRadius);
        fields("upgradeCooling", upgradeCooling)("coolDownAmount", coolDownAmount)("levelDownAmount", levelDownAmount);
    }
};

/// A cooler's levels, and the rules that write them.
struct CoolerData {
    std::vector<CoolerSettings> coolerSettings;
    int MaxElementCount = 0;
    int StartPrice = 0;
    float MaxRadius = 0;
    float MinRadius = 0;
    float MaxCooling = 0;
    float MinCooling = 0;
    int maxLevelDownAmount = 3;
    float startCoolAmount = 0.9f;
    CurrencyType NeededCurrencyType{};

    void Describe(Fields& fields);
    /// Writes `coolerSettings` anew from the rules, for authoring: a price that rises by one a level, radius and
    /// cooling spread evenly, and a settling share that steps down and wraps with one more level of drop.
    void AddUpgradedCoolerSettings();
};

}  // namespace zarv
