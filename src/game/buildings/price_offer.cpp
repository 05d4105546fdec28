/*
 * Fills the panel from the price each time it is opened, and enables the button only when the
 * offer can be bought.
 */
#include "game/buildings/price_offer.h"

#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {

void PriceOffer::Describe(Fields& fields) {
    fields("button", button)("purchaseUI", purchaseUI)("amountText", amountText)("icon", icon);
    fields("needCurrencyAmount", needCurrencyAmount)("needCurrencyType", needCurrencyType);
}

void PriceOffer::OpenNotification() {
    icon->SetSprite(CurrencyManager::GetIconByType(needCurrencyType));
    amountText->SetText(fmt::format("{}", needCurrencyAmount));
    if (!IsBought()) purchaseUI->Show();
    // CanBuy is virtual, so a further condition in a derived offer, such as a level, also decides
    // the button.
    InteractableControl();
}

bool PriceOffer::CanBuy() const {
    return EconomyManager::GetCurrencyAmount(needCurrencyType) >= needCurrencyAmount;
}

}  // namespace zarv
