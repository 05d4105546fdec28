/*
 * Keeps an item's buy button in step with the item and the wallet, and carries out the purchase.
 * An item redraw runs RefreshButton, which sets up the cost lines and then validates; a wallet
 * change runs only the validation, since the amounts on the lines stay the same. Validation leaves
 * its verdict in canPurchase, and a click relies on that to choose between paying and asking for a
 * top-up.
 */
#include "game/economy/panel/views/upgrade_ui_item_upg_button.h"

#include "game/app/events/economy_events.h"
#include "game/app/events/iap_shop_events.h"
#include "game/economy/panel/upgrade_item_data.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {

void UpgradeUIItemUpgButton::Describe(Fields& fields) {
    fields("upgradeUIItem", upgradeUIItem)("upgradeButtonImg", upgradeButtonImg)("upgradeButton", upgradeButton);
    fields("upgradeMaxDisableContainer", upgradeMaxDisableContainer);
    fields("currencyPlaceHoldersContainer", currencyPlaceHoldersContainer)("currencyPlaceHolders",
                                                                           currencyPlaceHolders);
    fields("notEnoughUpgradeButtonColor", notEnoughUpgradeButtonColor);
    fields("enoughUpgradeButtonColor", enoughUpgradeButtonColor);
}

void UpgradeUIItemUpgButton::OnCreate() {
    upgradeButton->OnClick.Add(this, &UpgradeUIItemUpgButton::OnClickUpgrade);
}

void UpgradeUIItemUpgButton::OnEnable() {
    // Catches up on item and wallet changes missed while disabled, as OnDisable drops these
    // subscriptions.
    RefreshButton();
    upgradeUIItem->OnRefresh.Add(this, &UpgradeUIItemUpgButton::RefreshButton);
    EventManager::Economy::OnCurrencyDecreased.Add(this, &UpgradeUIItemUpgButton::ValidateUpgradeButton);
    EventManager::Economy::OnCurrencyIncreased.Add(this, &UpgradeUIItemUpgButton::ValidateUpgradeButton);
}

void UpgradeUIItemUpgButton::OnDisable() {
    if (upgradeUIItem) upgradeUIItem->OnRefresh.RemoveAll(this);
    EventManager::Economy::OnCurrencyDecreased.RemoveAll(this);
    EventManager::Economy::OnCurrencyIncreased.RemoveAll(this);
}

void UpgradeUIItemUpgButton::RefreshButton() {
    if (!upgradeUIItem->HasData()) return;
    const bool isOnSale = !IsMaxed() && !upgradeUIItem->IsLocked();
    upgradeMaxDisableContainer->SetActive(isOnSale);
    if (isOnSale) {
        ReadPrice();
        for (std::size_t i = 0; i < currencyPlaceHolders.size(); ++i) {
            UpgradeUIItemCost& line = *currencyPlaceHolders[i];
            // Lines beyond the number of currencies are switched off: with three lines and a price
            // in two currencies, the third is hidden.
            line.GetObject().SetActive(i < price.size());
            if (i < price.size()) line.LoadCost(price[i].currencyType, price[i].currencyValue);
        }
    }
    ValidateUpgradeButton();
}

void UpgradeUIItemUpgButton::ValidateUpgradeButton() {
    if (!upgradeUIItem->HasData()) return;
    upgradeButton->SetInteractable(!IsMaxed());
    // A maxed item has no next level to price, so the rest is skipped.
    if (IsMaxed()) return;

    // Wallet events arrive here without passing through RefreshButton, so the price is read again.
    ReadPrice();
    currencyPlaceHoldersContainer->SetActive(price.size() > 1);
    // Starts true and falls at the first currency that is short. An empty price therefore counts
    // as affordable.
    canPurchase = true;
    for (std::size_t i = 0; i < price.size(); ++i) {
        const bool isCovered = EconomyManager::GetCurrencyAmount(price[i].currencyType) >= price[i].currencyValue;
        // A currency without a line of its own still counts, which is why this comes before the
        // skip. For a price of 100 and 5 in two currencies, with 150 and 3 in the wallet, the
        // first line is marked as enough, the second as not enough, and canPurchase ends false.
        canPurchase &= isCovered;
        if (i >= currencyPlaceHolders.size()) continue;
        isCovered ? currencyPlaceHolders[i]->SetAsEnough() : currencyPlaceHolders[i]->SetAsNotEnough();
    }
    upgradeButtonImg->SetColor(canPurchase ? enoughUpgradeButtonColor : notEnoughUpgradeButtonColor);
}

void UpgradeUIItemUpgButton::OnClickUpgrade() {
    if (!upgradeUIItem->HasData()) return;
    ReadPrice();
    if (!canPurchase) {
        // The whole price is sent, not just the missing part.
        EventManager::IAPShop::OnIAPShopTopUpPurchaseWithCurrency.Invoke(price);
        return;
    }
    EconomyManager::DecreaseCurrencies(price, "");
    // Raises the item's level only after the payment, and its redraw then updates this button for
    // the following level.
    upgradeUIItem->UpgradeItem();
}

void UpgradeUIItemUpgButton::ReadPrice() {
    std::array<CurrencyAmountStruct, kMostCurrenciesInAPrice> costs;
    const int count = upgradeUIItem->FillUpgradeCostsNonAlloc(costs);
    price.clear();
    // Only the first `count` entries were written by the item; the rest of the array must not be
    // read.
    for (const CurrencyAmountStruct& cost : std::span(costs).first(count)) {
        price.push_back({cost.CurrencyType, upgradeUIItem->GetCalculatedPrice(cost.CurrencyValue)});
    }
}

bool UpgradeUIItemUpgButton::IsMaxed() const {
    // Compares with >= so that a level above the current maximum also counts as maxed.
    return upgradeUIItem->GetUpgradeItemLevel() >= upgradeUIItem->GetUpgradeMaxLevel();
}

}  // namespace zarv
