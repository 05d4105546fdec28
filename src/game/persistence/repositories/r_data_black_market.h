#pragma once

#include "game/persistence/repositories/migrating_r_data.h"
#include "game/vocabulary/market.h"

namespace zarv::inline GAME::inline DAL {

/// The levels of the market items.
class RDataBlackMarket : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    /// A copy: changing it saves nothing until it is set.
    MarketUpgradeDetails GetUpgradeDetails(BlackMarketUpgradeType type);
    void SetUpgradeDetails(BlackMarketUpgradeType type, const MarketUpgradeDetails& details);
    /// The panel's level, which lives on its first item.
    int GetBlackMarketLevel();

    void LoadData() override;
    void CopyDataToStorage() override;

protected:
    bool HasKey() override;

private:
    MarketUpgradeDetails GetLocalUpgradeDetails(BlackMarketUpgradeType type);
};

}  // namespace zarv::inline GAME::inline DAL
