/*
 * Shows the farm's stored currency and raises the farm's OnCollect event on a click. Initialise
 * must come before UpdateUI, which reads through the stored data pointer.
 */
#include "game/buildings/farm/panels/farm_ui_collect.h"

#include "game/economy/wallet/currency_manager.h"

namespace zarv {

void FarmUICollect::Describe(Fields& fields) {
    fields("currencyIcon", currencyIcon)("collectFill", collectFill);
    fields("collectText", collectText)("collectButton", collectButton);
}

void FarmUICollect::Initialise(FarmLocalData& data) {
    _localData = &data;
    collectButton->OnClick.Add(this, &FarmUICollect::OnCollectClick);
}

void FarmUICollect::UpdateUI() {
    currencyIcon->SetSprite(CurrencyManager::GetIconByType(_localData->configs->currency));
    // An empty store leaves nothing to collect, so the button cannot be pressed then.
    collectButton->SetInteractable(_localData->details.collectedAmount > 0);
    collectFill->SetFillAmount(_localData->Fullness());
    collectText->SetText(_localData->StoreText(2));
}

}  // namespace zarv
