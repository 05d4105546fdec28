/*
 * Runs one cooler from its saved level: the current row sets the reach and cooling, and the row
 * after it is what the panel sells. `Construct` must come first, since it sets the level and the
 * references that the rest use. While the panel is open, wallet events redraw it through
 * `LoadCooler`, and a purchase ends in the same method.
 */
#include "game/economy/temperature/cooler_manager.h"

#include <algorithm>

#include "game/app/bridges/feedback.h"
#include "game/app/events/economy_events.h"
#include "game/economy/temperature/cooler_player_trigger.h"
#include "game/economy/temperature/temperature_manager.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

void CoolerManager::Describe(Fields& fields) {
    fields("saveIndex", saveIndex)("coolerData", coolerData)("coolerDetector", coolerDetector);
    fields("coolerPlayerTrigger", coolerPlayerTrigger)("button", button)("currencyImage", currencyImage);
    fields("currencyText", currencyText)("oldText", oldText)("newText", newText)("radiusText", radiusText);
    fields("levelText", levelText)("upgradeUI", upgradeUI)("maxUI", maxUI);
}

void CoolerManager::DescribeOperations(Operations& operations) {
    operations("OpenNotification", this, &CoolerManager::OpenNotification);
    operations("CloseNotification", this, &CoolerManager::CloseNotification);
}

void CoolerManager::Construct(RDataCooler& coolers, TemperatureManager& temperature) {
    rDataCooler = coolers;
    temperatureManager = temperature;
    // Must precede the clamp, whose upper bound would be -1 for an empty table.
    if (Rows() == 0) throw InvalidOperationError("a cooler needs at least one level");
    // A saved level beyond the table, say 7 with 5 rows, becomes the last one, 4, so that
    // `currentLevel` is a valid index from here on.
    currentLevel = std::clamp(coolers.GetCoolerLevel(saveIndex), 0, Rows() - 1);
    ReloadData();
}

void CoolerManager::OnEnable() {
    // Paired with `OnDisable`, so that switching the component off and on does not leave two
    // handlers and buy twice on one click.
    button->OnClick.Add(this, &CoolerManager::OnClick);
}

void CoolerManager::OnDisable() {
    button->OnClick.Remove(this, &CoolerManager::OnClick);
}

// Ring, trigger and the public cooling values all come from the same row, so call this after every
// change of `currentLevel`.
void CoolerManager::ReloadData() {
    const CoolerSettings& row = coolerData->coolerSettings[currentLevel];
    coolerDetector->SetLength(row.upgradeRadius);
    coolerPlayerTrigger->SetRadius(row.upgradeRadius);
    coolDownTemperature = row.upgradeCooling;
    coolDownAmount = row.coolDownAmount;
    levelDownAmount = row.levelDownAmount;
}

void CoolerManager::LoadCooler() {
    ReloadData();
    const int rows = Rows();
    button->SetInteractable(currentLevel < rows - 1);
    // The top level has no next row: the method must leave before it reads `currentLevel + 1`.
    if (currentLevel >= rows - 1) {
        upgradeUI->Hide();
        maxUI->Show();
        button->SetInteractable(false);
        return;
    }
    upgradeUI->Show();
    maxUI->Hide();
    const CoolerSettings& now = coolerData->coolerSettings[currentLevel];
    const CoolerSettings& next = coolerData->coolerSettings[currentLevel + 1];
    // The button was enabled above because a next level exists; too little currency turns it off
    // again.
    if (!EconomyManager::HasEnoughCurrency(next.upgradeCurrencyType, next.upgradePrice)) button->SetInteractable(false);
    oldText->SetText(ToCurrencyFormat(double{now.upgradeCooling}, 1) + "'C");
    newText->SetText(ToCurrencyFormat(double{next.upgradeCooling}, 1) + "'C");
    radiusText->SetText(fmt::format("{:.1f}", now.upgradeRadius));
    // Levels count from 0 here: five rows read from 0/4 to 4/4.
    levelText->SetText(fmt::format("LEVEL {}/{}", currentLevel, rows - 1));
    currencyImage->SetSprite(CurrencyManager::GetIconByType(next.upgradeCurrencyType));
    currencyText->SetText(fmt::format("{:.0f}", next.upgradePrice));
}

void CoolerManager::OpenNotification() {
    LoadCooler();
    // Subscribed only while the panel is open, so that earning or spending elsewhere updates the
    // button at once.
    EventManager::Economy::OnCurrencyIncreased.Add(this, &CoolerManager::OnCurrencyChanged);
    EventManager::Economy::OnCurrencyDecreased.Add(this, &CoolerManager::OnCurrencyChanged);
}

void CoolerManager::CloseNotification() {
    upgradeUI->Hide();
    maxUI->Hide();
    // `LoadCooler` shows a view each time, so a subscription left behind would bring the closed
    // panel back at the next currency change.
    EventManager::Economy::OnCurrencyIncreased.Remove(this, &CoolerManager::OnCurrencyChanged);
    EventManager::Economy::OnCurrencyDecreased.Remove(this, &CoolerManager::OnCurrencyChanged);
}

void CoolerManager::OnCurrencyChanged(CurrencyType type) {
    // The first row's currency stands for the whole cooler; `AddUpgradedCoolerSettings` writes the
    // same one into every row.
    if (type == coolerData->coolerSettings[0].upgradeCurrencyType) LoadCooler();
}

void CoolerManager::OnClick() {
    const int next = currentLevel + 1;
    if (next < Rows()) {
        const CoolerSettings& row = coolerData->coolerSettings[next];
        // Checked again at the click, since the button only reflects the balance at the last
        // `LoadCooler`.
        if (EconomyManager::HasEnoughCurrency(row.upgradeCurrencyType, row.upgradePrice)) {
            EconomyManager::DecreaseCurrency(row.upgradeCurrencyType, row.upgradePrice, "cooler");
            rDataCooler->IncreaseCoolerLevel(saveIndex);
            currentLevel = next;
            // Comes after `currentLevel` has moved, so that the reach, the cooling and the next
            // offer belong to the level just bought.
            LoadCooler();
        } else {
            button->SetInteractable(false);
        }
    }
    // Sounds for every click, also one that buys nothing.
    Feedback::PlaySFX(SFXType::button_click);
}

}  // namespace zarv
