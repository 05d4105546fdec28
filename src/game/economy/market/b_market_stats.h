#pragma once

#include "game/economy/market/b_market_upgrade_core.h"
#include "game/economy/stats/stat_map.h"

namespace zarv {

using BMarketStatMapDataSO = StatMapSO<BlackMarketUpgradeType>;

/// Keeps the stats in step with a market's items.
class BMarketUpgradeStatMapping : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("upgradeCore", upgradeCore)("statMapData", statMapData); }
    void Construct();

private:
    void Apply(BlackMarketUpgradeType type) { statMapData->Apply(type, upgradeCore->GetUpgradeValue(type)); }
    void ApplyAll();

    Ref<BMarketUpgradeCore> upgradeCore;
    Asset<BMarketStatMapDataSO> statMapData;
};

/// Gives the stat bonus of a market's level. Each takes the place of the one before, so all should name one stat.
class BMarketLevelUpStatBonus : public RBehaviour {
public:
    ZARV_NESTED_ENUM(BMarketLevelUpStatType, Default);

    void Describe(Fields& fields) override { fields("upgradeCore", upgradeCore); }
    void Construct();

    /// Of the next level's bonus; empty when there is none.
    std::string GetDescription() const;

private:
    void Apply(int level);

    Ref<BMarketUpgradeCore> upgradeCore;
};

}  // namespace zarv
