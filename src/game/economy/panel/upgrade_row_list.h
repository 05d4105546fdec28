#pragma once

#include <algorithm>
#include <vector>

#include "game/economy/panel/upgrade_row.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The rows of a building's upgrade screen, walked in their order. `Row` is the building's own row: it is
/// initialised with the building's record and tells whether its next level is for sale and what that costs.
template <class Row>
class UpgradeRowList : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("uiUpgradeElements", uiUpgradeElements); }

    template <class Data>
    void Initialise(Data& data) {
        for (const Ref<Row>& element : uiUpgradeElements) element->Initialise(data);
    }
    void InitialiseLayout() { IterateUpgradeElements(&Row::InitialiseLayout); }
    void UpdateLayout() { IterateUpgradeElements(&Row::UpdateLayout); }
    void IterateUpgradeElements(void (Row::*action)()) {
        for (const Ref<Row>& element : uiUpgradeElements) ((*element).*action)();
    }

    /// Any row's next level is for sale and paid for.
    bool IsPurchaseAvailable() const {
        return std::ranges::any_of(uiUpgradeElements,
                                   [](const Ref<Row>& element) { return element->IsPurchaseAvailable(); });
    }
    /// What the open prices are paid in, in the order in which the rows first name them.
    std::vector<CurrencyType> GetCurrentPurchaseCurrencies() const {
        std::vector<CurrencyType> types;
        for (const Ref<Row>& element : uiUpgradeElements)
            AddDistinctCurrencies(types, element->CurrentPurchaseCurrencies());
        return types;
    }

private:
    std::vector<Ref<Row>> uiUpgradeElements;
};

}  // namespace zarv
