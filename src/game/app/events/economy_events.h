#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "game/vocabulary/currency_amount.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// The wallet, the stomach and selling.
namespace EventManager::Economy {

/// Setting an amount outright raises this and then `OnCurrencyDecreased`.
inline Event<CurrencyType> OnCurrencyIncreased;
inline Event<CurrencyType> OnCurrencyDecreased;
/// What the stomach carries, and the capacity in use.
inline Event<const std::vector<CurrencyAmount>&, int> OnCapacityUpdated;
/// Whether the stomach is full.
inline Event<bool> OnToggleFullCapacity;
/// Where the stomach was sold.
inline Event<Vec3> OnSellAllDrops;
/// Where the load was dropped into the energy system.
inline Event<Vec3> OnPlayerDropped;
/// True when the item is larger than the whole stomach, so that only an upgrade helps.
inline Event<bool> OnNoSpace;
/// The capacity that a bot delivered.
inline Event<float> OnBotSell;
inline Event<> OnReloadedOffer;

}  // namespace EventManager::Economy

}  // namespace zarv
