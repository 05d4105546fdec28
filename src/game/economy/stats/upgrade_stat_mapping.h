#pragma once

#include "game/economy/stats/stat_map.h"
#include "game/economy/upgrades/upgrade_manager.h"

namespace zarv {

using UpgradeStatMapDataSO = StatMapSO<UpgradeType>;

/// Keeps the stats in step with the levels of the player's upgrades.
class UpgradeStatMapping : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("statMapData", statMapData); }
    void Construct(UpgradeManager& upgradeManager);

private:
    void Apply(UpgradeType upgrade);

    Asset<UpgradeStatMapDataSO> statMapData;
};

}  // namespace zarv
