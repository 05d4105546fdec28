#pragma once

#include "engine/core/event.h"
#include "game/vocabulary/market.h"

namespace zarv {

/// Only `Black` restores its panel level from the save.
ZARV_ENUM(MarketType, Black, Green, Ice, Hydra);

/// What happens in any of the markets.
struct BMarketBusSystem {
    static inline Event<BlackMarketUpgradeType> OnBlackMarketUpgradePurchased;
    /// The market, and its new panel level counted from 0.
    static inline Event<MarketType, int> OnBlackMarketLevelUp;
};

}  // namespace zarv
