#pragma once

#include "game/buildings/converter/converter.h"
#include "game/economy/stats/stat_map.h"

namespace zarv {

using ConverterStatMapDataSO = StatMapSO<ConverterUpgradeType>;

/// Lets the stat lines that the converters sell raise the creature's stats: each stat gets, under the line's name,
/// the sum of what the three converters have bought of it.
class ConverterStatMapping : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("statMapData", _statMapData); }
    void Construct(RDataConverter& dataConverter);
    void OnDestroy() override;

    void Initialize();
    void OnUpgradeItem(ConverterUpgradeType type);

private:
    Asset<ConverterStatMapDataSO> _statMapData;
    static inline Static<Ref<RDataConverter>> _dataConverter;
};

/// Reports each upgrade bought at a converter as that converter's line now stands. Since the purchase does not say
/// where it was made, each converter reports its own level of the bought line.
class CovnerterRAnalytics : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("converter", _converter); }
    void Construct(RDataConverter& dataConverter);
    void OnDestroy() override;

private:
    void OnConverterUpgradePurchased(ConverterUpgradeType type);

    Ref<ConverterController> _converter;
    Ref<RDataConverter> _dataConverter;
};

}  // namespace zarv
