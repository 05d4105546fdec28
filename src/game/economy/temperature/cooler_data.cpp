/*
 * Describes a cooler's settings and generates its table of levels from a few limits.
 */
#include "game/economy/temperature/cooler_data.h"

namespace zarv {

namespace {

constexpr float kLowestCoolAmount = 0.05f;
constexpr float kWrappedCoolAmount = 0.95f;

}  // namespace

void CoolerData::Describe(Fields& fields) {
    fields("coolerSettings", coolerSettings)("MaxElementCount", MaxElementCount)("StartPrice", StartPrice);
    fields("MaxRadius", MaxRadius)("MinRadius", MinRadius)("MaxCooling", MaxCooling)("MinCooling", MinCooling);
    fields("maxLevelDownAmount", maxLevelDownAmount)("startCoolAmount", startCoolAmount);
    fields("NeededCurrencyType", NeededCurrencyType);
}

void CoolerData::AddUpgradedCoolerSettings() {
    coolerSettings.clear();
    const int count = MaxElementCount;
    // The list is already empty by now, so rules that cannot be used leave no levels. One level
    // would make `span` 0, and a drop below 1 would spoil the division below.
    if (count < 2 || maxLevelDownAmount < 1) return;
    // At least 1, as fewer levels than drops would give 0 and `step` divides by it.
    const int perDrop = std::max(count / maxLevelDownAmount, 1);
    const float step = startCoolAmount / static_cast<float>(perDrop);
    const float span = static_cast<float>(count - 1);
    float coolAmount = startCoolAmount;
    int levelDown = 1;
    // With 10 levels, a `maxLevelDownAmount` of 3 and a start of 0.9, `perDrop` is 3 and `step`
    // 0.3: the shares run 0.9, 0.6, 0.3, and the fourth level starts again at 0.95 with a drop of
    // 2.
    for (int index = 0; index < count; ++index) {
        const float at = static_cast<float>(index);
        coolerSettings.push_back({.upgradeCurrencyType = NeededCurrencyType,
                                  .upgradePrice = static_cast<float>(StartPrice + index),
                                  .upgradeRadius = MinRadius + (MaxRadius - MinRadius) / span * at,
                                  .upgradeCooling = MinCooling + (MaxCooling - MinCooling) / span * at,
                                  .coolDownAmount = coolAmount,
                                  .levelDownAmount = levelDown});
        coolAmount -= step;
        if (coolAmount < kLowestCoolAmount) {
            coolAmount = kWrappedCoolAmount;
            ++levelDown;
        }
    }
}

}  // namespace zarv
