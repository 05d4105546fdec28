#pragma once

#include "engine/ui/button.h"
#include "game/economy/market/b_market_upgrade_core.h"

namespace zarv {

/// Raises a market's level for nothing. It hides itself outside cheat mode.
class BlackMarketCheatButton : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("bMarketUpgrade", bMarketUpgrade); }
    void DescribeOperations(Operations& operations) override;
    void OnEnable() override;

    void UpgradeBMarket() { bMarketUpgrade->LevelUp(); }

private:
    Ref<BMarketUpgradeCore> bMarketUpgrade;
};

/// The two tabs of the hydra market.
class HydraMarketButtonController : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void ShowTab(bool showsTentacles);

    Ref<Button> tentacleButton;
    Ref<Button> clawButton;
    Ref<Object> tentacleBody;
    Ref<Object> clawBody;
};

}  // namespace zarv
