#pragma once

#include <vector>

#include "game/economy/currency_ui/ui_currency_body.h"

namespace zarv {

/// The bar over a building's upgrade screen: the currencies that its open prices need, with what the player has of
/// each. `Data` is the building's record, whose HUD's screen holds the rows (`hud->space->UpgradeLayout()`).
template <class Data>
class UpgradeCurrencyBar : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("currencyBody", currencyBody); }

    /// `data` belongs to the building's controller, which disposes of its screens before it goes.
    void Initialise(Data& data) { _localData = &data; }
    void InitialiseLayout() { UpdateLayout(); }
    void UpdateLayout() {
        CheckCurrencies();
        UpdateCurrencyUI();
    }
    /// Makes the bar hold exactly the currencies of the open prices.
    void CheckCurrencies() {
        _neededCurrencies = _localData->hud->space->UpgradeLayout()->GetCurrentPurchaseCurrencies();
        currencyBody->UpdateListWith(_neededCurrencies);
    }
    /// Shows the wallet's amount of each of them.
    void UpdateCurrencyUI() {
        for (const CurrencyType type : _neededCurrencies) currencyBody->OnCurrencyIncreased(type);
    }

private:
    Ref<UICurrencyBody> currencyBody;
    std::vector<CurrencyType> _neededCurrencies;
    Data* _localData = nullptr;
};

}  // namespace zarv
