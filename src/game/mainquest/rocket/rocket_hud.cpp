/*
 * Redraws the whole sign from the shared local data and swaps the progress bar for the finish
 * button when it is due. Nothing is remembered between updates, so the controller has to refresh
 * the counts and the saved flag before it asks for one.
 */
#include "game/mainquest/rocket/rocket_hud.h"

#include "engine/core/format.h"
#include "game/economy/wallet/currency_manager.h"

namespace zarv {

void RocketCanvasWorld::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("currencyImage", currencyImage)("titleText", titleText)("descriptionText", descriptionText);
    fields("fillBackground", fillBackground)("fillImage", fillImage)("amountText", amountText);
    fields("completedButton", completedButton);
}

void RocketCanvasWorld::OnDisable() {
    // Undoes the Add in OnEnable, so a sign that is switched off and on again does not gather
    // handlers.
    if (completedButton) completedButton->OnClick.RemoveAll(this);
}

void RocketCanvasWorld::UpdateUI() {
    const RocketConfigs& configs = *_localData->configs;
    const bool isWhole = _localData->DidCompleted();
    const int owned = _localData->currentAmount;
    const int total = _localData->totalAmount;

    currencyImage->SetSprite(CurrencyManager::GetIconByType(CurrencyType::mq_submarine_0_v104));
    titleText->SetText(configs.title);
    descriptionText->SetText(isWhole ? configs.completedDescription : configs.description);
    // 2 of 5 gives 0.4, and the casts keep that from becoming 0. A surplus such as 7 of 5 fills
    // the bar exactly, though the text below shows 7/5. When both counts are 0 the rocket is
    // whole, and nothing is divided.
    fillImage->SetFillAmount(isWhole ? 1 : static_cast<float>(owned) / static_cast<float>(total));
    amountText->SetText(Format("{0}/{1}", owned, total));
    // The button stands in for the bar only until it is pressed; a finished rocket shows its full bar.
    const bool offersFinish = isWhole && !_localData->didCompletedSaved;
    for (Object* progress : {fillBackground.Get(), &fillImage->GetObject(), &amountText->GetObject()}) {
        progress->SetActive(!offersFinish);
    }
    completedButton->GetObject().SetActive(offersFinish);
}

}  // namespace zarv
