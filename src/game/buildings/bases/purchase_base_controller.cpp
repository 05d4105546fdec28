/*
 * Sells a base, or bot deliveries to one, for the price of the offer. A click checks the wallet,
 * changes the scene, saves the flag under `saveId` and takes the price. That flag is what later
 * starts go by: `Construct` repeats the scene changes from it, without payment or events.
 */
#include "game/buildings/bases/purchase_base_controller.h"

#include "game/app/events/base_events.h"
#include "game/app/events/economy_events.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {

void PurchaseBaseController::Describe(Fields& fields) {
    PriceOffer::Describe(fields);
    fields("saveId", saveId)("purchaseType", purchaseType)("baseType", baseType)("onBought", onBought);
    fields("baseManager", baseManager)("baseOldModel", baseOldModel)("nextPurchase", nextPurchase);
}

void PurchaseBaseController::Construct(RDataPurchaseBaseRData& repository) {
    // Set before `IsBought`, which reads the flag through it.
    rDataPurchase = repository;
    if (IsBought()) ApplyPurchase();
}

void PurchaseBaseController::OpenNotification() {
    PriceOffer::OpenNotification();
    // Both directions matter: income can make the price affordable, and spending elsewhere can put
    // it out of reach again.
    EventManager::Economy::OnCurrencyIncreased.Add(this, &PurchaseBaseController::InteractableControl);
    EventManager::Economy::OnCurrencyDecreased.Add(this, &PurchaseBaseController::InteractableControl);
}

void PurchaseBaseController::CloseNotification() {
    PriceOffer::CloseNotification();
    EventManager::Economy::OnCurrencyIncreased.RemoveAll(this);
    EventManager::Economy::OnCurrencyDecreased.RemoveAll(this);
}

void PurchaseBaseController::OnClick() {
    if (IsBought() || !EconomyManager::HasEnoughCurrency(needCurrencyType, needCurrencyAmount)) return;
    ApplyPurchase();
    if (purchaseType == PurchaseType::Open) EventManager::Base::OnAreaChanged.Invoke();
    purchaseUI->Hide();
    rDataPurchase->SetIsOpen(saveId, true);
    EconomyManager::DecreaseCurrency(needCurrencyType, needCurrencyAmount,
                                     fmt::format("baseType_{}", EnumName(baseType)));
    EventManager::Base::OnNewBaseUnlocked.Invoke();
    onBought.Invoke();
}

// Shared by the click and by every later start, so only lasting scene changes belong here.
void PurchaseBaseController::ApplyPurchase() {
    if (purchaseType == PurchaseType::Action) {
        baseManager->canBotDrop = true;
    } else {
        baseManager->GetObject().SetActive(true);
        if (nextPurchase) nextPurchase->SetActive(true);
    }
    baseOldModel->SetActive(false);
}

}  // namespace zarv
