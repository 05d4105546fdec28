/*
 * Matches a row of chips to the list of currencies that the core reports. The list is read once at
 * the start and again after each purchase or level-up, as both can change the next prices. Wallet
 * changes are not handled here: each chip listens for its own currency.
 */
#pragma once

#include "game/economy/panel/upgrade_core_roles.h"
#include "game/economy/panel/views/upgrade_currency_ui_item.h"

namespace zarv {

/// A strip with a chip for each currency that the panel's next purchases need. Spare chips are hidden and kept.
template <class TUpgradeType>
class UpgradeCurrencyUI : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("currencyUIItem", currencyUIItem)("currencyContainer", currencyContainer)("upgradeCore", upgradeCore);
    }

    void OnCreate() override {
        currencyUIItem->GetObject().SetActive(false);
        upgradeCore->OnItemUpgraded.Add(this, &UpgradeCurrencyUI::LoadNeededCurrencies);
        upgradeCore->OnLevelUp.Add(this, &UpgradeCurrencyUI::LoadNeededCurrencies);
    }

    void OnStart() override { LoadNeededCurrencies(); }

    void LoadNeededCurrencies() {
        std::array<CurrencyType, kMostCurrenciesInAPrice> needed{};
        const int count = upgradeCore->FillNeededCurrencies(needed);
        // The row only grows. With 3 chips and a count of 5 two copies are made; with a count of 2
        // none is, and the third chip is hidden below.
        while (std::ssize(currencyItems) < count) {
            Object& copy = Instantiate(currencyUIItem->GetObject(), currencyContainer.Get());
            currencyItems.push_back(copy.Require<UpgradeCurrencyUIItem>());
        }
        for (int i = 0; i < std::ssize(currencyItems); ++i) {
            currencyItems[i]->GetObject().SetActive(i < count);
            // Entries of `needed` from `count` on are mere default values, so a spare chip is not
            // loaded from them.
            if (i < count) currencyItems[i]->LoadData(needed[i]);
        }
    }

private:
    /// Hidden, and copied for each chip.
    Ref<UpgradeCurrencyUIItem> currencyUIItem;
    Ref<Transform> currencyContainer;
    Ref<IUpgradeCoreCurrency<TUpgradeType>> upgradeCore;
    std::vector<Ref<UpgradeCurrencyUIItem>> currencyItems;
};

}  // namespace zarv
