#pragma once

#include "game/economy/market/b_market_bus_system.h"
#include "game/economy/panel/base_upgrade_core.h"
#include "game/persistence/repositories/r_data_black_market.h"

namespace zarv {

class BMarketUpgradeData : public UpgradeItemData<BlackMarketUpgradeType> {
public:
    /// Fills `description` with the value {0}, a highlight colour {1} and the next value {2}; at the maximum,
    /// `maxDescription` with the value.
    std::string GetDescription(int panelLevel, int itemLevel) const override;
};

using BMarketUpgradeConfigSO = UpgradeConfigSO<BMarketUpgradeData>;
using BMarketUpgradeSaveData = UpgradeSaveData<BlackMarketUpgradeType>;

/// One market. All markets share a record for each item, so an item may be sold by only one of them, and the black
/// market's level is read back from its `Aquaman`. List it before the components that read it when they are injected.
class BMarketUpgradeCore : public BaseUpgradeCore<BMarketUpgradeConfigSO> {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataBlackMarket& repository);

    zarv::MarketType MarketType() const { return marketType; }

private:
    BMarketUpgradeSaveData OnLoadData() override;
    void OnSaveData(const BMarketUpgradeSaveData& data) override;
    double GetPriceMultiplier() const override { return priceMultiplier; }
    void AnnounceLevel(int level);

    zarv::MarketType marketType = zarv::MarketType::Black;
    Ref<RDataBlackMarket> blackMarketData;
    double priceMultiplier = 1;
};

}  // namespace zarv
