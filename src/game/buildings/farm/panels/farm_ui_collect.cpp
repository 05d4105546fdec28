#include "game/buildings/farm/panels/farm_ui_collect.h"

#include "game/economy/wallet/currency_manager.h"

namespace zarv {

void FarmUICollect::Describe(Fields& fields) {
    fields("currencyIcon", currencyIcon)("collectFill", collectFill);
    fields("collectText", collectText)("collectButton", collectButton);
}

void FarmUICollect::Initialise(FarmLocalData& data) {
    localData = &data;
    collectButton->OnClick.Add(this, &FarmUICollect::OnCollectClick);
}

void FarmUICollect::UpdateUI() {
    currencyIcon->SetSprite(CurrencyManager::GetIconByType(localData->configs->currency));
    collectButton->SetInteractable(localData->details.collectedAmount > 0);
    collectFill->SetFillAmount(localData->Fullness());
    collectText->SetText(localData->StoreText(2));
}

}  // namespace zarv
