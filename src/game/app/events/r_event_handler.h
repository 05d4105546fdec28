#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "game/persistence/repositories/settings_bus.h"
#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/enemy_type.h"

namespace zarv {

/// Small buses, each between two or three features.
namespace REventHandler {

namespace Navigation {
/// A level has started, so the navigation mesh must take in its ground.
inline Event<> event_BakeNavMesh;
}  // namespace Navigation

namespace Currency {
/// Must be set before the two functions below are called.
inline Static<std::function<int(CurrencyType)>> GetCollectibleAmount;
inline Event<CurrencyType, int> event_CollectionUpdated;
inline Event<CurrencyType> OnCurrencyIncreased;
inline Event<CurrencyType> OnCurrencyDecreased;

/// Each raises its own event, and then `event_CollectionUpdated` with the new amount.
void Invoke_OnCurrencyIncreased(CurrencyType type);
void Invoke_OnCurrencyDecreased(CurrencyType type);
}  // namespace Currency

namespace PlayerActions {
/// The current health, and the most.
inline Event<float, float> OnPlayerHealthChanged;
/// The damage, who dealt it, and whether to show the health bar.
inline Event<float, EnemyType, bool> OnDamagePlayer;
inline Event<float> OnChangePlayerMovementMultiplier;
}  // namespace PlayerActions

using Settings = SettingsBus;

/// Drops every subscriber and provider of these buses.
void ResetAllEvents();

}  // namespace REventHandler

}  // namespace zarv
