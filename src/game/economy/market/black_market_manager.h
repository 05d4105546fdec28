#pragma once

#include "engine/core/static.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_black_market.h"

namespace zarv {

/// The saved market levels, for the features that depend on them. Both level queries answer 0 until it is injected.
class BlackMarketManager : public RBehaviour {
public:
    void Construct(RDataBlackMarket& repository) { *blackMarketData = repository; }

    /// Counted from 0; the player sees one more.
    static int GetBlackMarketLevel() { return *blackMarketData ? (*blackMarketData)->GetBlackMarketLevel() : 0; }
    static int GetUpgradeDetailLevel(BlackMarketUpgradeType upgradeType) {
        return *blackMarketData ? GetUpgradeDetails(upgradeType).currentUpgradeLevel : 0;
    }

    static MarketUpgradeDetails GetUpgradeDetails(BlackMarketUpgradeType upgradeType) {
        return (*blackMarketData)->GetUpgradeDetails(upgradeType);
    }
    static void SetUpgradeDetails(BlackMarketUpgradeType upgradeType, const MarketUpgradeDetails& details) {
        (*blackMarketData)->SetUpgradeDetails(upgradeType, details);
    }

private:
    static inline Static<Ref<RDataBlackMarket>> blackMarketData;
};

}  // namespace zarv
