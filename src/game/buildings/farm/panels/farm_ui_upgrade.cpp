/*
 * Sells one farm upgrade row by row and shows its text, progress and price. The helper supplies
 * the current and next settings, and the wallet decides whether the price can be met. A click
 * pays, raises the level and then raises OnUpgrade on the shared farm data; wallet events redraw
 * the row while the farm is active. Initialise must come first, since it sets the data pointer and
 * the helper's data; InitialiseUI fills the icon and title, which UpdateUI leaves alone.
 */
#include "game/buildings/farm/panels/farm_ui_upgrade.h"

#include <algorithm>

#include "game/app/events/economy_events.h"
#include "game/economy/currency_ui/ui_currency_element.h"
#include "game/economy/panel/upgrade_texts.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

namespace {

void ShowPrice(const CurrencyAmount& price, Image& icon, Text& amount) {
    icon.SetSprite(CurrencyManager::GetIconByType(price.currencyType));
    amount.SetText(ToCurrencyFormat(price.currencyValue));
    amount.SetColor(EconomyManager::GetCurrencyColor(price.currencyType, price.currencyValue));
}

}  // namespace

void FarmUIUpgrade::Describe(Fields& fields) {
    fields("helper", helper)("upgrade", upgrade)("cost", cost);
    fields("currencyPrefab", currencyPrefab)("otherCurrenciesContainer", otherCurrenciesContainer);
}

void FarmUIUpgrade::Initialise(FarmLocalData& data) {
    _localData = &data;
    helper->Initialise(data);
    cost.costButton->OnClick.Add(this, &FarmUIUpgrade::Purchase);
    // Spending elsewhere can put the price out of reach again, so decreases matter as much as
    // increases.
    EventManager::Economy::OnCurrencyIncreased.Add(this, &FarmUIUpgrade::OnWalletChanged);
    EventManager::Economy::OnCurrencyDecreased.Add(this, &FarmUIUpgrade::OnWalletChanged);
}

void FarmUIUpgrade::InitialiseUI() {
    const FarmUpgradeConfigs& configs = *helper->Get().configs;
    upgrade.icon->SetSprite(configs.icon);
    upgrade.titleText->SetText(configs.title);
}

void FarmUIUpgrade::OnWalletChanged() {
    if (_localData->isActive) UpdateUI();
}

void FarmUIUpgrade::UpdateUI() {
    UpdateDescription();
    UpdateLevel();
    UpdateButton();
}

void FarmUIUpgrade::UpdateDescription() {
    const std::string& description = helper->Get().configs->description;
    const std::string current = ToCurrencyFormat(helper->GetCurrentSettings().value);
    std::optional<std::string> next;
    // The last row has no next settings to read, so next stays empty there and the text gets just
    // the current value.
    if (!helper->HasMaxLevel()) next = ToCurrencyFormat(helper->GetNextSettings().value);
    upgrade.descriptionText->SetText(upgrade_texts::Description(UpgradeVoice::Sentence, description, current, next));
}

void FarmUIUpgrade::UpdateLevel() {
    const auto [row, lastRow] = helper->GetCurrentAndMaxLevel();
    upgrade.fill->SetFillAmount(static_cast<float>(row) / static_cast<float>(lastRow));
    upgrade.levelInfoText->SetText(upgrade_texts::LevelText(UpgradeVoice::Sentence, row, lastRow));
}

void FarmUIUpgrade::UpdateButton() {
    cost.costButton->GetObject().SetActive(!helper->HasMaxLevel());
    cost.costButton->SetInteractable(IsPurchaseAvailable());

    // A copy, because the part shown on the button is erased from it below.
    std::vector<CurrencyAmount> price = helper->GetCurrentSettings().currencies;
    if (helper->HasMaxLevel() || price.empty()) return ListOtherCurrencies({});
    // Fishbones take the button whenever the price contains them, whatever their position, and the
    // rest go to the list. A price of 5 pearls and 100 fishbones puts 100 on the button and the 5
    // pearls on a line.
    const auto fishbones = std::ranges::find(price, CurrencyType::c_fishbone, &CurrencyAmount::currencyType);
    if (fishbones == price.end()) {
        ShowPrice(price.front(), *cost.costIcon, *cost.costText);
        return ListOtherCurrencies({});
    }
    // Drawn before the erase, which invalidates the iterator.
    ShowPrice(*fishbones, *cost.costIcon, *cost.costText);
    price.erase(fishbones);
    ListOtherCurrencies(price);
}

void FarmUIUpgrade::ListOtherCurrencies(const std::vector<CurrencyAmount>& others) {
    Transform& container = *otherCurrenciesContainer;
    while (container.ChildCount() < std::ssize(others)) Instantiate(currencyPrefab, &container);
    for (int index = 0; index < container.ChildCount(); ++index) {
        Object& line = container.Child(index).GetObject();
        line.SetActive(index < std::ssize(others));
        if (!line.ActiveSelf()) continue;
        const UICurrencyElement& element = line.Require<UICurrencyElement>();
        ShowPrice(others[index], *element.icon, *element.amount);
    }
    container.GetObject().SetActive(!others.empty());
}

bool FarmUIUpgrade::IsPurchaseAvailable() const {
    return !helper->HasMaxLevel() && EconomyManager::HasEnoughCurrencies(helper->GetCurrentSettings().currencies);
}

void FarmUIUpgrade::Purchase() {
    if (helper->HasMaxLevel()) return;
    const std::vector<CurrencyAmount>& price = helper->GetCurrentSettings().currencies;
    // The level rises only once the payment is accepted; a refused one leaves the upgrade as it
    // was.
    if (!EconomyManager::DecreaseCurrencies(price, _localData->configs->Source())) return;
    helper->IncreaseLevel();
    _localData->OnUpgrade.Invoke();
}

std::optional<CurrencyType> FarmUIUpgrade::CurrentPurchaseCurrency() const {
    const std::vector<CurrencyAmount>& price = helper->GetCurrentSettings().currencies;
    return price.empty() ? std::nullopt : std::optional(price.front().currencyType);
}

}  // namespace zarv
