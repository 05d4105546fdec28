/*
 * Shows the price and stock of one area, and sells it on a click. `Init` fills the offer, the
 * notification calls open and close it, and wallet events refresh the button between those calls.
 * The purchase itself unlocks the area first and charges the wallet last.
 */
#include "game/enemies/spawning/displays/spawner_system_unlocker.h"

#include "engine/scene/bound_call.h"
#include "game/app/events/economy_events.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/enemies/spawning/spawner_system.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

void SpawnerSystemUnlocker::Describe(Fields& fields) {
    fields("view", view)("costText", costText)("costImage", costImage)("purchaseButton", purchaseButton);
    fields("stockImage", stockImage)("stockText", stockText);
}

void SpawnerSystemUnlocker::DescribeOperations(Operations& operations) {
    operations("OpenNotification", this, &SpawnerSystemUnlocker::OpenNotification);
    operations("CloseNotification", this, &SpawnerSystemUnlocker::CloseNotification);
    operations("OnClick", this, &SpawnerSystemUnlocker::OnClick);
}

void SpawnerSystemUnlocker::OnEnable() {
    // A pooled offer may have been taken back while it was open.
    view->HideInstantly();
    EventManager::Economy::OnCurrencyDecreased.Add(this, &SpawnerSystemUnlocker::EconomyOnOnCurrencyDecreased);
    // One handler serves both directions, since a gain can make the offer affordable just as a
    // loss can put it out of reach.
    EventManager::Economy::OnCurrencyIncreased.Add(this, &SpawnerSystemUnlocker::EconomyOnOnCurrencyDecreased);
}

// Mirrors `OnEnable`, so that repeated use from the pool does not pile up subscriptions.
void SpawnerSystemUnlocker::OnDisable() {
    EventManager::Economy::OnCurrencyDecreased.Remove(this, &SpawnerSystemUnlocker::EconomyOnOnCurrencyDecreased);
    EventManager::Economy::OnCurrencyIncreased.Remove(this, &SpawnerSystemUnlocker::EconomyOnOnCurrencyDecreased);
}

void SpawnerSystemUnlocker::Init(CurrencyAmount price, SpawnerSystem& area) {
    needCurrencyAmount = price;
    spawnerSystem = area;
    costText->SetText(ToCurrencyFormat(price.currencyValue));
    costImage->SetSprite(CurrencyManager::GetIconByType(price.currencyType));
    // A kind that the collection does not know leaves the previous picture in place.
    if (const EnemyConfigs* kind = area.Collection().GetEnemy(area.enemyType)) stockImage->SetSprite(kind->enemySprite);
    stockText->SetText(fmt::format("x{}", area.maxCount));
}

void SpawnerSystemUnlocker::OpenNotification() {
    view->Show();
    // The button is brought up to date on opening, without waiting for the wallet to change.
    RefreshButton();
}

void SpawnerSystemUnlocker::OnClick() {
    // The price is copied before the area is unlocked, so the charge is the one on offer at the
    // click, whatever unlocking does to this object. `value` throws if `Init` has not run.
    const CurrencyAmount price = needCurrencyAmount.value();
    spawnerSystem->SetUnlocked(true);
    view->Hide();
    EconomyManager::DecreaseCurrency(price.currencyType, price.currencyValue, "units");
}

void SpawnerSystemUnlocker::RefreshButton() const {
    const auto& price = needCurrencyAmount;
    // Wallet events can arrive before `Init`; with no price yet the button is off, and the wallet
    // is not asked.
    purchaseButton->SetInteractable(price &&
                                    EconomyManager::HasEnoughCurrency(price->currencyType, price->currencyValue));
}

}  // namespace zarv
