/*
 * Sells a converter's upgrade lines and works out what each level gives and costs. ConverterHelper
 * reads the price tables, the rows show and buy one line each, and the layout passes the shared
 * ConverterLocalData to its rows and decides which of them show. Initialise() has to come before
 * any other call on a row or the layout, because it sets the pointers they work through. A
 * purchase goes from the click through the wallet to the level and value in the local data, and
 * then out through two events. In a table, row L holds the value at level L and the price of level
 * L + 1.
 */
#include "game/buildings/converter/converter_upgrades.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "game/app/events/upgrade_events.h"
#include "game/buildings/converter/panels/converter_hud.h"
#include "game/economy/panel/upgrade_texts.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

namespace {

/// The lines whose top levels lead to the building's level-up, in the order in which the hint looks at them.
constexpr ConverterUpgradeType kLevelUpLines[] = {ConverterUpgradeType::DroneCatchingSpeed,
                                                  ConverterUpgradeType::Capacity, ConverterUpgradeType::ReagentDrop};

bool LeadsToLevelUp(ConverterUpgradeType type) {
    return std::ranges::count(kLevelUpLines, type) > 0;
}

const std::vector<UpdateSettings>& Rows(const ConverterUpgradeConfigs& configs) {
    // Only the first table of a line is read; a line without one is a configuration error and
    // throws.
    if (configs.upgrades.empty()) throw InvalidOperationError(fmt::format("\"{}\" has no table", configs.title));
    return configs.upgrades.front().upgrades;
}

ConverterUpgradeSettings SettingsOf(const UpdateSettings& row) {
    return {row.value, row.currencies};
}

}  // namespace

std::string ConverterHelper::UpdateUpgradeTitle(const std::string& headerText, const std::string& configTitle,
                                                ConverterUpgradeType type) {
    if (!IsDeclared(type)) throw OutOfRangeError("configTitle");
    // These two lines take the converter's header in front: header "Mill" and title "Capacity"
    // give "Mill Capacity". The other lines show their title alone.
    const bool isNamedAfterConverter =
        type == ConverterUpgradeType::Capacity || type == ConverterUpgradeType::Efficiency;
    return isNamedAfterConverter ? fmt::format("{} {}", headerText, configTitle) : configTitle;
}

bool ConverterHelper::HasIconInUpgradeTitle(ConverterUpgradeType type) {
    if (!IsDeclared(type)) throw OutOfRangeError("type");
    return type == ConverterUpgradeType::ReagentDrop || type == ConverterUpgradeType::ReagentIncome;
}

bool ConverterHelper::HasUpgradeShowable(ConverterUpgradeType type, bool didLevelUpBuilding) {
    // Two lines show at all times, two only after the building's level-up, and the rest, among
    // them those that lead to the level-up, only before it.
    switch (type) {
        case ConverterUpgradeType::Efficiency:
        case ConverterUpgradeType::ReagentIncome: return true;
        case ConverterUpgradeType::CatchingSpeed:
        case ConverterUpgradeType::CargoCapacity: return didLevelUpBuilding;
        default: return !didLevelUpBuilding;
    }
}

ConverterUpgradeSettings ConverterHelper::GetCurrentSettings(const ConverterUpgradeConfigs& configs, int level) {
    const std::vector<UpdateSettings>& rows = Rows(configs);
    if (rows.empty()) throw InvalidOperationError(fmt::format("the table of \"{}\" has no rows", configs.title));
    // Levels outside the table fall back to its nearest end: with 5 rows, level 7 reads row 4 and
    // level -1 reads row 0.
    return SettingsOf(rows[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(rows.size()) - 1))]);
}

ConverterUpgradeSettings ConverterHelper::GetNextSettings(const ConverterUpgradeConfigs& configs, int level) {
    const int next = level + 1;
    // Unlike GetCurrentSettings(), this does not clamp: with 5 rows, level 4 asks for row 5 and
    // at() throws. Callers check HasMaxLevel() first.
    return SettingsOf(Rows(configs).at(static_cast<std::size_t>(next)));
}

float ConverterLocalData::CurrentUpgradeCount() const {
    float count = 0;
    for (const ConverterUpgradeData& entry : upgradesData) {
        // Other lines are left out, so levels bought in them do not move the building towards its
        // level-up.
        if (LeadsToLevelUp(entry.type)) count += static_cast<float>(entry.level);
    }
    return count;
}

float ConverterLocalData::TotalUpgradeCount() const {
    // The top levels are read from the rows of the panel, so without a hud there is nothing to add
    // up.
    if (!hud) return 0;
    float total = 0;
    for (const Ref<ConverterUIUpgradeElement>& element : hud->space->UpgradeLayout().GetUpgradeElements()) {
        if (LeadsToLevelUp(element->type)) total += static_cast<float>(element->GetMaxLevel());
    }
    return total;
}

bool ConverterLocalData::HasAnyUpgradePurchasable() const {
    if (!EconomyManager::Constructed()) return false;
    return std::ranges::any_of(kLevelUpLines, [this](ConverterUpgradeType type) {
        // A converter need not have each of these lines; a missing one counts as not purchasable.
        const ConverterUpgradeConfigs* line = configs.GetUpgradeConfigsByType(type);
        return line && EconomyManager::HasEnoughCurrencies(
                           ConverterHelper::GetCurrentSettings(*line, GetUpgradeLevel(type)).costs);
    });
}

void ConverterUIUpgradeElement::Describe(Fields& fields) {
    fields("type", type)("upgrade", upgrade)("cost", cost)("othersCurrencyParent", othersCurrencyParent);
}

void ConverterUIUpgradeElement::OnEnable() {
    cost.button->OnClick.Add(this, &ConverterUIUpgradeElement::Purchase);
}

void ConverterUIUpgradeElement::OnDisable() {
    cost.button->OnClick.Remove(this, &ConverterUIUpgradeElement::Purchase);
}

void ConverterUIUpgradeElement::Initialise(ConverterLocalData& data) {
    _localData = &data;
    // Null when the converter does not have this line; the methods that use the table test for
    // that. Both pointers refer into the caller's data, which must outlive the row.
    _upgradeConfigs = data.configs.GetUpgradeConfigsByType(type);
}

// Sets the parts that stay the same for the line, then leaves those that change with the level to
// UpdateLayout().
void ConverterUIUpgradeElement::InitialiseLayout() {
    if (!_upgradeConfigs) return;
    const ConverterConfigs& configs = _localData->configs;
    upgrade.icon->SetSprite(_upgradeConfigs->icon);
    upgrade.title->SetText(ConverterHelper::UpdateUpgradeTitle(configs.headerText, _upgradeConfigs->title, type));
    const bool hasIcon = ConverterHelper::HasIconInUpgradeTitle(type);
    upgrade.titleIcon->GetObject().SetActive(hasIcon);
    if (hasIcon) upgrade.titleIcon->SetSprite(CurrencyManager::GetIconByType(configs.currencyNeed));
    UpdateLayout();
}

void ConverterUIUpgradeElement::UpdateLayout() {
    if (!_upgradeConfigs) return;
    UpdateDescription();
    UpdateCost();
}

void ConverterUIUpgradeElement::UpdateDescription() {
    const std::string current = ToCurrencyFormat(Current().value, 2, 0);
    // Stays empty at the top level, where GetNextSettings() would throw.
    std::optional<std::string> next;
    if (!HasMaxLevel())
        next = ToCurrencyFormat(ConverterHelper::GetNextSettings(*_upgradeConfigs, Level()).value, 2, 0);
    upgrade.description->SetText(
        upgrade_texts::Description(UpgradeVoice::Sentence, _upgradeConfigs->description, current, next));
    upgrade.progress->SetText(upgrade_texts::LevelText(UpgradeVoice::Sentence, Level(), GetMaxLevel()));
}

void ConverterUIUpgradeElement::UpdateCost() {
    if (HasMaxLevel()) {
        cost.button->GetObject().SetActive(false);
        return;
    }
    cost.button->GetObject().SetActive(true);
    // Every line is hidden first, so that a price with fewer parts than the last one leaves no old
    // amount on show.
    for (const Ref<UICurrencyElement>& line : cost.currencies) line->GetObject().SetActive(false);
    const std::vector<CurrencyAmount> price = Current().costs;
    if (othersCurrencyParent) othersCurrencyParent->SetActive(price.size() > 1);
    // Bounded by both lists: a price of 3 parts on a row with 2 currency lines shows the first 2.
    for (std::size_t index = 0; index < price.size() && index < cost.currencies.size(); ++index) {
        UICurrencyElement& line = *cost.currencies[index];
        line.SetCurrency(price[index]);
        line.GetObject().SetActive(true);
        line.amount->SetColor(EconomyManager::GetCurrencyColor(price[index].currencyType, price[index].currencyValue));
    }
    cost.button->SetInteractable(IsPurchaseAvailable());
}

bool ConverterUIUpgradeElement::IsPurchaseAvailable() const {
    return _upgradeConfigs && EconomyManager::HasEnoughCurrencies(Current().costs);
}

int ConverterUIUpgradeElement::GetMaxLevel() const {
    if (!_upgradeConfigs || _upgradeConfigs->upgrades.empty()) return 0;
    // Level 0 uses a row too, so 6 rows make level 5 the top. The cast comes before the
    // subtraction, so that an empty table gives -1, raised to 0, and not a huge unsigned number.
    return std::max(static_cast<int>(_upgradeConfigs->upgrades.front().upgrades.size()) - 1, 0);
}

std::vector<CurrencyType> ConverterUIUpgradeElement::CurrentPurchaseCurrencies() const {
    std::vector<CurrencyType> currencies;
    if (_upgradeConfigs && !HasMaxLevel()) AddDistinctCurrencies(currencies, Current().costs);
    return currencies;
}

void ConverterUIUpgradeElement::Purchase() {
    // Off before anything is paid, so that a second click cannot buy again on the old display;
    // UpdateCost() sets it anew.
    cost.button->SetInteractable(false);
    // The top level has no price; paying its last row again would buy nothing.
    if (!_upgradeConfigs || HasMaxLevel()) return;
    // Current() is still the row of the old level here, and that row holds the price of the next
    // one. If the wallet refuses, the level stays as it was.
    if (!EconomyManager::DecreaseCurrencies(Current().costs, std::string(EnumName(_localData->configs.type)))) return;
    // Raised before the events go out, so that their listeners find the new level and value in the
    // local data.
    IncreaseLevel();
    if (_localData->events) _localData->events->OnUpgradeClicked.Invoke();
    EventManager::Upgrade::OnConverterUpgradePurchased.Invoke(type);
}

void ConverterUIUpgradeElement::IncreaseLevel() {
    for (ConverterUpgradeData& entry : _localData->upgradesData) {
        if (entry.type == type) ++entry.level;
    }
    // Read only after the level has gone up, as Current() looks the level up again: from level 2
    // to 3, the stored value is that of row 3.
    const double value = Current().value;
    for (ConverterUpgradeData& entry : _localData->upgradesData) {
        if (entry.type == type) entry.value = value;
    }
}

void ConverterUIUpgradeLayout::Initialise(ConverterLocalData& data) {
    _localData = &data;
    for (const Ref<ConverterUIUpgradeElement>& element : uiUpgradeElements) element->Initialise(data);
}

void ConverterUIUpgradeLayout::InitialiseLayout() {
    // Visibility is settled from didLevelUpBuilding on each refresh, so a level-up swaps the rows
    // at the next call. Hidden rows are filled as well.
    CheckShowable();
    for (const Ref<ConverterUIUpgradeElement>& element : uiUpgradeElements) element->InitialiseLayout();
}

void ConverterUIUpgradeLayout::UpdateLayout() {
    CheckShowable();
    for (const Ref<ConverterUIUpgradeElement>& element : uiUpgradeElements) element->UpdateLayout();
}

void ConverterUIUpgradeLayout::CheckShowable() {
    for (const Ref<ConverterUIUpgradeElement>& element : uiUpgradeElements) {
        element->GetObject().SetActive(
            ConverterHelper::HasUpgradeShowable(element->type, _localData->didLevelUpBuilding));
    }
}

}  // namespace zarv
