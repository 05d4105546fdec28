/*
 * Forwards each item purchase to analytics. The core stores the new level before it raises the
 * event, so the level and value reported are those after the purchase: going from 2 to 3 reports
 * 3.
 */
#pragma once

#include "game/app/analytics/r_analytics.h"
#include "game/economy/market/b_market_upgrade_core.h"

namespace zarv {

/// Reports each purchase at a market. The market's own level-ups go unreported.
class BMarketUpgradeRAnalytics : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("blackMarketCore", blackMarketCore); }
    void OnCreate() override { blackMarketCore->OnItemUpgraded.Add(this, &BMarketUpgradeRAnalytics::Report); }

private:
    void Report(BlackMarketUpgradeType type) {
        const BMarketUpgradeCore& core = *blackMarketCore;
        RAnalytics::Upgrade::UpgradeMade(core.MarketType(), type, core.GetUpgradeItemLevel(type),
                                         core.GetUpgradeValue(type));
    }

    Ref<BMarketUpgradeCore> blackMarketCore;
};

}  // namespace zarv
