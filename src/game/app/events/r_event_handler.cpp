/*
 * Raises the currency events and clears the small buses. Each currency call announces its own
 * direction first, then sends event_CollectionUpdated an amount read through the
 * GetCollectibleAmount provider.
 */
#include "game/app/events/r_event_handler.h"

namespace zarv::REventHandler {

void Currency::Invoke_OnCurrencyIncreased(CurrencyType type) {
    OnCurrencyIncreased.Invoke(type);
    // The amount is read only after the first event has gone out. An empty provider makes
    // std::function throw here, when OnCurrencyIncreased has already been raised.
    event_CollectionUpdated.Invoke(type, (*GetCollectibleAmount)(type));
}

void Currency::Invoke_OnCurrencyDecreased(CurrencyType type) {
    OnCurrencyDecreased.Invoke(type);
    event_CollectionUpdated.Invoke(type, (*GetCollectibleAmount)(type));
}

// The provider is emptied too, so it must be set again before the next currency call.
void ResetAllEvents() {
    Navigation::event_BakeNavMesh.Clear();
    *Currency::GetCollectibleAmount = nullptr;
    Currency::event_CollectionUpdated.Clear();
    Currency::OnCurrencyIncreased.Clear();
    Currency::OnCurrencyDecreased.Clear();
    PlayerActions::OnPlayerHealthChanged.Clear();
    PlayerActions::OnDamagePlayer.Clear();
    PlayerActions::OnChangePlayerMovementMultiplier.Clear();
    *Settings::GetToggle = nullptr;
    // Settings is an alias of SettingsBus, so subscribers added under that name are dropped as
    // well.
    Settings::OnSettingsItemToggled.Clear();
}

}  // namespace zarv::REventHandler
