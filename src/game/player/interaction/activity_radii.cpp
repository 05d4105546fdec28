/*
 * Turns trigger contacts into calls on whatever interface the touched object carries, and ignores
 * objects without one. Entering a site pays its quest first and then opens its display; leaving
 * only closes the display.
 */
#include "game/player/interaction/activity_radii.h"

#include "game/app/events/base_events.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/player/interaction/have_notification.h"
#include "game/player/interaction/interactable.h"

namespace zarv {

void PlayerBaseInteraction::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Tag() == kBaseTag) EventManager::Base::OnBaseInteracted.Invoke();
}

void QuestActivityRadius::HandleCurrency(IQuestMan& taker) {
    const std::shared_ptr<QuestNeed> need = taker.Need();
    if (!need) return;
    // Copied before the deposit, so the wallet change names the currency that was handed in even
    // if the site then alters its need.
    const CurrencyType type = need->type;
    const double owned = EconomyManager::GetCurrencyAmount(type);
    // A farm level is shown as progress and not spent, so the wallet keeps it.
    if (type == CurrencyType::mq_farmLevel) return taker.SetDepositDirectly(owned);

    // With 50 owned and 70 of 100 already handed in, the deposit is 30 and the wallet goes to 0.
    const double deposit = std::min(owned, need->amount - need->depositAmount);
    taker.Deposit(deposit);
    if (deposit > 0) EconomyManager::SetCurrencyAmount(type, 0, taker.GetQuestNameLibrary());
}

void QuestActivityRadius::OnTriggerEnter(Collider& other) {
    if (IQuestMan* taker = other.Find<IQuestMan>()) HandleCurrency(*taker);
    if (IInteractableBase* site = other.Find<IInteractableBase>()) site->Show();
}

void QuestActivityRadius::OnTriggerExit(Collider& other) {
    if (IInteractableBase* site = other.Find<IInteractableBase>()) site->Hide();
}

void NotificationActivityRadius::OnTriggerEnter(Collider& other) {
    if (IHaveNotification* holder = other.Find<IHaveNotification>()) holder->OpenNotification();
}

void NotificationActivityRadius::OnTriggerExit(Collider& other) {
    if (IHaveNotification* holder = other.Find<IHaveNotification>()) holder->CloseNotification();
}

}  // namespace zarv
