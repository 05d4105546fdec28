#pragma once

#include "engine/core/event.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// Farms.
namespace EventManager::Farm {

/// The currency, and the amount collected.
inline Event<CurrencyType, double> OnFarmCollect;
inline Event<> OnFarmUpgrade;

}  // namespace EventManager::Farm

}  // namespace zarv
