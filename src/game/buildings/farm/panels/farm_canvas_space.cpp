/*
 * Passes the shared farm data to the parts of the farm's panel and redraws them together.
 * `Initialise` must come before the other calls, which read that data through the parts.
 */
#include "game/buildings/farm/panels/farm_canvas_space.h"

#include <algorithm>

namespace zarv {

void FarmCanvasSpace::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("text", text)("currencyBody", currencyBody)("exitButton", exitButton);
    fields("uiLevel", uiLevel)("uiCollect", uiCollect)("uiUpgrades", uiUpgrades);
}

void FarmCanvasSpace::Initialise(FarmLocalData& data) {
    _localData = &data;
    text->SetText(data.configs->spaceHeadText);
    uiLevel->Initialise(data);
    uiCollect->Initialise(data);
    for (const Ref<FarmUIUpgrade>& row : uiUpgrades) row->Initialise(data);
}

void FarmCanvasSpace::InitialiseCanvas() {
    for (const Ref<FarmUIUpgrade>& row : uiUpgrades) row->InitialiseUI();
    UpdateCanvas();
}

void FarmCanvasSpace::UpdateCanvas() {
    uiLevel->UpdateUI();
    uiCollect->UpdateUI();
    for (const Ref<FarmUIUpgrade>& row : uiUpgrades) row->UpdateUI();
    CheckCurrencies();
}

// Goes through the currencies of all level-up prices, not just the next one. `c_fishbone` is
// refreshed in any case, even if no price names it.
void FarmCanvasSpace::UpdateCurrencyUI() {
    for (const CurrencyAmount& price : _localData->configs->levelUpSettings.AmountsForLevelUps) {
        currencyBody->OnCurrencyIncreased(price.currencyType);
    }
    currencyBody->OnCurrencyIncreased(CurrencyType::c_fishbone);
}

// A row without a purchase currency adds nothing, and a currency shared by several rows is listed
// once, in the order of the rows.
void FarmCanvasSpace::CheckCurrencies() {
    std::vector<CurrencyType> neededCurrencies;
    for (const Ref<FarmUIUpgrade>& row : uiUpgrades) {
        const std::optional<CurrencyType> currency = row->CurrentPurchaseCurrency();
        if (currency && std::ranges::count(neededCurrencies, *currency) == 0) neededCurrencies.push_back(*currency);
    }
    currencyBody->UpdateListWith(neededCurrencies);
}

}  // namespace zarv
