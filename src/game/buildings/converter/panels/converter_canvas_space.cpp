/*
 * Draws the converter's panel and turns its clicks into events. ConverterCanvasSpace passes one
 * ConverterLocalData to the convert, level-up, currency and upgrade layouts, which read it afresh
 * on each refresh and keep no copy of the state. Initialise() must come first, then
 * InitialiseCanvas() for the fixed texts and icons, and after that UpdateCanvas() for changes and
 * UpdateTimer() for the countdown. Clicks on convert, skip, collect and level-up change nothing in
 * the data here: they switch their button off and invoke an event, and the next refresh decides
 * whether the button comes back.
 */
#include "game/buildings/converter/panels/converter_canvas_space.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "game/buildings/converter/panels/converter_canvas_world.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

namespace {

// The part of the conversion still to run: 3 left of a duration of 12 gives 0.25. The duration has
// to be above 0.
float TimeLeftShare(const ConverterLocalData& data) {
    return data.currentConvertTime / static_cast<float>(data.configs.convertDuration);
}

// Keeps the order of first appearance, which becomes the order of the currency list.
void AddOnce(std::vector<CurrencyType>& list, CurrencyType type) {
    if (std::ranges::count(list, type) == 0) list.push_back(type);
}

}  // namespace

void ConverterUIConvertLayout::LayoutLeft::Describe(Fields& fields) {
    fields("currency1Icon", currency1Icon)("loadedProgressBar", loadedProgressBar);
    fields("loadedPercentageText", loadedPercentageText)("loadedProgressText", loadedProgressText);
    fields("currency2Icon", currency2Icon)("currency2Amount", currency2Amount);
    fields("currency1Body", currency1Body)("currency2Body", currency2Body)("convertingArrow", convertingArrow);
}

void ConverterUIConvertLayout::LayoutMid::Describe(Fields& fields) {
    fields("headerInfoText", headerInfoText)("collectInfoText", collectInfoText)("progressBar", progressBar);
    fields("timerText", timerText)("skipButtonCurrencyImage", skipButtonCurrencyImage);
    fields("skipButtonCurrencyAmount", skipButtonCurrencyAmount)("convertButton", convertButton);
    fields("skipButton", skipButton)("collectButton", collectButton);
    fields("convertBody", convertBody)("collectBody", collectBody);
}

void ConverterUIConvertLayout::OnEnable() {
    mid.convertButton->OnClick.Add(this, &ConverterUIConvertLayout::OnConvertClicked);
    mid.skipButton->OnClick.Add(this, &ConverterUIConvertLayout::OnSkipClicked);
    mid.collectButton->OnClick.Add(this, &ConverterUIConvertLayout::OnCollectClicked);
}

// Has to match OnEnable() handler for handler, so that a panel that is hidden and shown again does
// not gather extra subscriptions.
void ConverterUIConvertLayout::OnDisable() {
    mid.convertButton->OnClick.Remove(this, &ConverterUIConvertLayout::OnConvertClicked);
    mid.skipButton->OnClick.Remove(this, &ConverterUIConvertLayout::OnSkipClicked);
    mid.collectButton->OnClick.Remove(this, &ConverterUIConvertLayout::OnCollectClicked);
}

void ConverterUIConvertLayout::InitialiseLayout() {
    const ConverterConfigs& configs = _localData->configs;
    left.currency1Icon->SetSprite(CurrencyManager::GetIconByType(configs.currencyNeed));
    left.currency2Icon->SetSprite(CurrencyManager::GetIconByType(configs.currencyConvert));
    right.icon->SetSprite(CurrencyManager::GetIconByType(configs.currencyConvert));
    mid.headerInfoText->SetText(configs.headerInfoText);
    mid.collectInfoText->SetText(configs.collectInfoText);
    // Comes after the fixed icons and texts; from here on, UpdateLayout() alone is enough when the
    // state or the load changes.
    UpdateLayout();
    UpdateSkipAmount();
}

void ConverterUIConvertLayout::UpdateLayout() {
    UpdateLeftLayoutForState();
    UpdateMidLayoutForState();
    UpdateRightLayoutForState();
}

void ConverterUIConvertLayout::UpdateSkipAmount() {
    const CurrencyAmount& price = _localData->configs.skipAmount;
    mid.skipButtonCurrencyImage->SetSprite(CurrencyManager::GetIconByType(price.currencyType));
    // The currency comes from the configured price, but the amount from SkipAmount(), the same
    // figure that the skip button's affordability check uses.
    mid.skipButtonCurrencyAmount->SetText(ToCurrencyFormat(_localData->SkipAmount(), 2, 1000));
}

void ConverterUIConvertLayout::UpdateLeftLayoutForState() {
    const ConverterLocalData& data = *_localData;
    const float capacity = data.CurrentCapacity();
    // Shown only while the converter is idle, fills by itself and still has room: with a capacity
    // of 100, a load of 40 shows the arrow and a load of 100 hides it.
    left.convertingArrow->SetActive(data.HasAutoIncomeActive() && data.state == ConverterState::Idle &&
                                    data.currentCollect < capacity);
    // The left side shows what goes in until the result is ready, and then what comes out.
    // Inactivated and PreQuest match neither branch and leave the bodies as they were.
    if (data.state == ConverterState::Collect) {
        left.currency1Body->SetActive(false);
        left.currency2Body->SetActive(true);
    } else if (data.state == ConverterState::Idle || data.state == ConverterState::Converting) {
        left.currency1Body->SetActive(true);
        left.currency2Body->SetActive(false);
    }
    left.loadedProgressText->SetText(
        fmt::format("{} / {}", ToCurrencyFormat(data.currentCollect, 1, 0), ToCurrencyFormat(capacity, 1, 0)));
    left.loadedPercentageText->SetText(
        fmt::format("{} {}%", data.configs.loadedText, ToCurrencyFormat(ConverterLoadedPercentage(data), 1, 0)));
    left.loadedProgressBar->SetFillAmount(data.CurrentCollectedPercentage());
    left.currency2Amount->SetText(ToCurrencyFormat(data.ConvertableEfficiency(), 1, 0));
}

void ConverterUIConvertLayout::UpdateMidLayoutForState() {
    const ConverterLocalData& data = *_localData;
    // Each of the first three cases sets both bodies, so the panel comes out right from whichever
    // state it was in before. Only the bodies and buttons depend on the case; the timer, the bar
    // and the two checks below are refreshed for all declared states.
    switch (data.state) {
        case ConverterState::Idle:
            mid.convertBody->SetActive(true);
            mid.convertButton->GetObject().SetActive(true);
            mid.skipButton->GetObject().SetActive(false);
            mid.collectBody->SetActive(false);
            mid.headerInfoText->GetObject().SetActive(false);
            break;
        case ConverterState::Converting:
            mid.convertBody->SetActive(true);
            mid.skipButton->GetObject().SetActive(true);
            mid.convertButton->GetObject().SetActive(false);
            mid.collectBody->SetActive(false);
            mid.headerInfoText->GetObject().SetActive(true);
            break;
        case ConverterState::Collect:
            mid.convertBody->SetActive(false);
            mid.collectBody->SetActive(true);
            // OnCollectClicked() switched it off, and this is the only place that switches it on
            // again. The convert and skip buttons get the same from the checks after the switch.
            mid.collectButton->SetInteractable(true);
            mid.headerInfoText->GetObject().SetActive(true);
            break;
        // No layout of their own: what was on show stays.
        case ConverterState::Inactivated:
        case ConverterState::PreQuest: break;
        default: throw OutOfRangeError("state");
    }
    mid.timerText->SetText(ConverterTimerText(data.currentConvertTime));
    // The bar fills as the time runs down: with 3 of 12 left it stands at 0.75.
    mid.progressBar->SetFillAmount(1 - TimeLeftShare(data));
    // Needs at least one whole unit: a load of 0.6 keeps the button off.
    mid.convertButton->SetInteractable(data.currentCollect >= 1);
    mid.skipButton->SetInteractable(
        EconomyManager::HasEnoughCurrency(data.configs.skipAmount.currencyType, data.SkipAmount()));
}

void ConverterUIConvertLayout::UpdateRightLayoutForState() {
    const ConverterLocalData& data = *_localData;
    // In Collect the left side shows this same ConvertableEfficiency() amount, so the right one is
    // hidden.
    if (data.state == ConverterState::Collect) {
        right.body->SetActive(false);
    } else if (data.state == ConverterState::Idle || data.state == ConverterState::Converting) {
        right.body->SetActive(true);
    }
    right.amount->SetText(ToCurrencyFormat(data.ConvertableEfficiency(), 2, 1000));
}

void ConverterUIConvertLayout::OnConvertClicked() {
    // Switched off before the event, not after it: a handler may refresh the layout at once, and
    // switching off afterwards would undo what that refresh decided.
    mid.convertButton->SetInteractable(false);
    if (_localData->events) _localData->events->OnConvertClicked.Invoke();
}

void ConverterUIConvertLayout::OnSkipClicked() {
    // Keeps a second click from asking for the skip again before UpdateMidLayoutForState() has
    // compared the wallet with the price.
    mid.skipButton->SetInteractable(false);
    if (_localData->events) _localData->events->OnSkipClicked.Invoke();
}

void ConverterUIConvertLayout::OnCollectClicked() {
    mid.collectButton->SetInteractable(false);
    if (_localData->events) _localData->events->OnCollectClicked.Invoke();
}

void ConverterUILevelUpLayout::LayoutTop::Describe(Fields& fields) {
    fields("level1Image", level1Image)("level2Image", level2Image)("levelInfoText", levelInfoText);
    fields("progressBar", progressBar)("progressText", progressText)("levelUpButton", levelUpButton);
    fields("levelUpCurrencyImage", levelUpCurrencyImage)("levelUpCurrencyAmount", levelUpCurrencyAmount);
}

void ConverterUILevelUpLayout::OnEnable() {
    top.levelUpButton->OnClick.Add(this, &ConverterUILevelUpLayout::OnLevelUpClicked);
}

void ConverterUILevelUpLayout::OnDisable() {
    top.levelUpButton->OnClick.Remove(this, &ConverterUILevelUpLayout::OnLevelUpClicked);
}

void ConverterUILevelUpLayout::InitialiseLayout() {
    // The level-up happens once, so the whole body goes away and the rest need not be filled.
    if (_localData->didLevelUpBuilding) {
        body->SetActive(false);
        return;
    }
    const ConverterConfigs& configs = _localData->configs;
    top.level1Image->SetSprite(configs.level1Icon);
    top.level2Image->SetSprite(configs.level2Icon);
    top.levelInfoText->SetText(configs.levelInfoText);
    top.levelUpCurrencyImage->SetSprite(CurrencyManager::GetIconByType(configs.levelUpAmount.currencyType));
    top.levelUpCurrencyAmount->SetText(ToCurrencyFormat(configs.levelUpAmount.currencyValue, 2, 1000));
    bottom.levelUpgradeInfo->SetText(configs.levelUpgradeInfo);
    bottom.currencyImage->SetSprite(CurrencyManager::GetIconByType(configs.currencyConvert));
    bottom.upgradeImage->SetSprite(configs.upgradeImage);
    UpdateLayout();
}

void ConverterUILevelUpLayout::UpdateLayout() {
    // Repeated here because the level-up can happen while the panel is in use, after
    // InitialiseLayout() has run.
    if (_localData->didLevelUpBuilding) {
        body->SetActive(false);
        return;
    }
    UpdateTopLayoutForState();
}

void ConverterUILevelUpLayout::UpdateTopLayoutForState() {
    // Both counts cover only the lines that lead to the level-up: levels 2, 3 and 1 against top
    // levels of 5 each give 6 of 15, a bar at 0.4.
    const float current = _localData->CurrentUpgradeCount();
    const float total = _localData->TotalUpgradeCount();
    top.progressBar->SetFillAmount(current / total);
    top.progressText->SetText(fmt::format("{} /{}", current, total));
    const bool isOffered = current >= total;
    top.levelUpButton->GetObject().SetActive(isOffered);
    // The price matters only once the button shows. Until then the levels are what is lacking, and
    // the wallet is not asked.
    if (isOffered) {
        const CurrencyAmount& price = _localData->configs.levelUpAmount;
        top.levelUpButton->SetInteractable(EconomyManager::HasEnoughCurrency(price.currencyType, price.currencyValue));
    }
}

std::vector<CurrencyType> ConverterUILevelUpLayout::CurrentPurchaseCurrencies() const {
    // The level-up's currency joins the list only while the level-up is the next thing to buy: not
    // after it, and not before the upgrades are complete.
    if (_localData->didLevelUpBuilding || !_localData->HasUpgradesFulled()) return {};
    return {_localData->configs.levelUpAmount.currencyType};
}

void ConverterUILevelUpLayout::OnLevelUpClicked() {
    top.levelUpButton->SetInteractable(false);
    if (_localData->events) _localData->events->OnLevelUpClicked.Invoke();
}

void ConverterUICurrencyLayout::CheckCurrencies(const ConverterUIUpgradeLayout& upgrades,
                                                const ConverterUILevelUpLayout& levelUp) {
    // Rebuilt from scratch, since a purchase can change what the next levels cost. Rows come first
    // and the level-up last: rows that need A, B and A, with a level-up in B, give A, B.
    _neededCurrencies.clear();
    for (const Ref<ConverterUIUpgradeElement>& element : upgrades.GetUpgradeElements()) {
        for (const CurrencyType type : element->CurrentPurchaseCurrencies()) AddOnce(_neededCurrencies, type);
    }
    for (const CurrencyType type : levelUp.CurrentPurchaseCurrencies()) AddOnce(_neededCurrencies, type);
    currencyBody->UpdateListWith(_neededCurrencies);
}

// Goes by the list that CheckCurrencies() last built, so that has to run first.
void ConverterUICurrencyLayout::UpdateCurrencyUI() {
    for (const CurrencyType type : _neededCurrencies) currencyBody->OnCurrencyIncreased(type);
}

void ConverterCanvasSpace::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("convertLayout", convertLayout)("levelUpLayout", levelUpLayout)("currencyLayout", currencyLayout);
    fields("upgradeLayout", upgradeLayout)("milestone", milestone)("convertTab", convertTab);
    fields("milestoneTab", milestoneTab)("header", header)("exitButton", exitButton);
}

void ConverterCanvasSpace::OnEnable() {
    exitButton->OnClick.Add(this, &ConverterCanvasSpace::OnExitClick);
    convertTab.button->OnClick.Add(this, &ConverterCanvasSpace::OnConvertClick);
    milestoneTab.button->OnClick.Add(this, &ConverterCanvasSpace::OnMilestoneClick);
}

void ConverterCanvasSpace::OnDisable() {
    exitButton->OnClick.Remove(this, &ConverterCanvasSpace::OnExitClick);
    convertTab.button->OnClick.Remove(this, &ConverterCanvasSpace::OnConvertClick);
    milestoneTab.button->OnClick.Remove(this, &ConverterCanvasSpace::OnMilestoneClick);
}

void ConverterCanvasSpace::Initialise(ConverterLocalData& data) {
    // Every layout gets the same object and keeps hold of it, so the data must live as long as the
    // panel.
    _localData = &data;
    convertLayout->Initialise(data);
    levelUpLayout->Initialise(data);
    currencyLayout->Initialise(data);
    upgradeLayout->Initialise(data);
}

void ConverterCanvasSpace::ConfigSettings() {
    const ConverterConfigs& configs = _localData->configs;
    header->SetText(configs.headerText);
    convertTab.text->SetText(configs.convertTabText);
    milestoneTab.text->SetText(configs.milestoneTabText);
    convertTab.hintIcon->SetSprite(configs.hintImage);
    milestoneTab.hintIcon->SetSprite(configs.hintImage);
    // Until the track is in the game, its tab is not offered.
    milestoneTab.button->GetObject().SetActive(static_cast<bool>(milestone));
}

void ConverterCanvasSpace::InitialiseCanvas() {
    ConfigSettings();
    convertLayout->InitialiseLayout();
    levelUpLayout->InitialiseLayout();
    // Can run before the upgrade rows are laid out, because it needs only their configs and
    // levels, which Initialise() has already given them.
    UpdateCurrencies();
    upgradeLayout->InitialiseLayout();
}

// Refreshes what depends on state, levels or wallet; sprites and titles set by InitialiseCanvas()
// are not touched again.
void ConverterCanvasSpace::UpdateCanvas() {
    convertLayout->UpdateLayout();
    levelUpLayout->UpdateLayout();
    UpdateCurrencies();
    upgradeLayout->UpdateLayout();
    convertTab.hintIcon->GetObject().SetActive(_localData->HasAnyUpgradePurchasable());
    // Without a milestone track the second test is never reached and the hint stays hidden.
    milestoneTab.hintIcon->GetObject().SetActive(milestone && milestone->HasClaimable());
}

void ConverterCanvasSpace::UpdateCurrencies() {
    currencyLayout->CheckCurrencies(*upgradeLayout, *levelUpLayout);
    currencyLayout->UpdateCurrencyUI();
}

// Touches just the middle part and the skip price, so a running countdown does not redraw the
// upgrade rows or the currency list. The left and right parts keep what UpdateLayout() last gave
// them.
void ConverterCanvasSpace::UpdateTimer() {
    convertLayout->UpdateSkipAmount();
    convertLayout->UpdateMidLayoutForState();
}

void ConverterCanvasSpace::OnConvertClick() {
    // The button of the open tab is off and the other one on, so exactly one of the two can be
    // clicked after either handler has run.
    convertTab.button->SetInteractable(false);
    milestoneTab.button->SetInteractable(true);
    milestoneTab.body->SetActive(false);
    convertTab.body->SetActive(true);
}

void ConverterCanvasSpace::OnMilestoneClick() {
    convertTab.button->SetInteractable(true);
    milestoneTab.button->SetInteractable(false);
    convertTab.body->SetActive(false);
    milestoneTab.body->SetActive(true);
    // The body is made active first, so the track is shown inside a visible tab.
    if (milestone) milestone->Show();
}

}  // namespace zarv
