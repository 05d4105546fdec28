/*
 * Runs the control panel's screen: it draws the shared panel data and turns button clicks into
 * events on that same data. InitialiseCanvas ties the rows to the quests, and UpdateCanvas then
 * redraws everything from the current flags and the wallet. Clicks on repair and on a paid skip
 * take the payment here before the event is raised, so listeners must not charge again. Initialise
 * has to set the data pointer before any drawing or click.
 */
#include "game/mainquest/rocket/control_panel_canvas_space.h"

#include "engine/core/format.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

namespace {

constexpr double kClaimPauseSeconds = 2;

bool CanAfford(const CurrencyAmount& price) {
    return EconomyManager::HasEnoughCurrency(price.currencyType, price.currencyValue);
}

}  // namespace

void ControlPanelCanvasSpace::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("icon", icon)("title", title)("description", description)("reward", reward);
    fields("progressFill", progressFill)("progressText", progressText);
    fields("exitButton", exitButton)("repairButton", repairButton)("completeButton", completeButton);
    fields("skipButton", skipButton)("skipButtonText", skipButtonText);
    fields("skipCurrencyIcon", skipCurrencyIcon)("skipCurrencyText", skipCurrencyText);
    fields("currencyUIs", currencyUIs)("uiQuests", uiQuests);
}

void ControlPanelCanvasSpace::OnEnable() {
    // A panel that is enabled again takes claims at once, even if it was disabled during the pause
    // after a claim.
    isClaimClicked = false;
    for (const Ref<UIBaseQuest>& row : uiQuests) {
        row->claimButton->OnClick.Add(this, &ControlPanelCanvasSpace::OnClaimClick);
    }
    exitButton->OnClick.Add(this, &ControlPanelCanvasSpace::OnExitClick);
    repairButton->OnClick.Add(this, &ControlPanelCanvasSpace::OnRepairClick);
    skipButton->OnClick.Add(this, &ControlPanelCanvasSpace::OnSkipClick);
    completeButton->OnClick.Add(this, &ControlPanelCanvasSpace::OnCompleteClick);
}

void ControlPanelCanvasSpace::OnDisable() {
    for (const Ref<UIBaseQuest>& row : uiQuests) {
        // Missing rows and buttons are skipped here, whereas OnEnable needs each of them to be
        // present.
        if (row && row->claimButton) row->claimButton->OnClick.RemoveAll(this);
    }
    for (const Ref<Button>& button : {exitButton, repairButton, skipButton, completeButton}) {
        if (button) button->OnClick.RemoveAll(this);
    }
}

void ControlPanelCanvasSpace::InitialiseCanvas() {
    const std::size_t questCount = _localData->quests.size();
    // The checked access throws when there are more quests than rows, which is what lets
    // UpdateUIQuests index the rows unchecked later.
    for (std::size_t row = 0; row < questCount; ++row) uiQuests.at(row)->Initialise(_localData->quests[row]);
    for (std::size_t row = questCount; row < uiQuests.size(); ++row) uiQuests[row]->GetObject().SetActive(false);
    UpdateCanvas();
}

void ControlPanelCanvasSpace::UpdateCanvas() {
    InitialiseUI();
    UpdateUIQuests();
}

void ControlPanelCanvasSpace::UpdateUIQuests() {
    for (std::size_t row = 0; row < _localData->quests.size(); ++row) uiQuests[row]->UpdateForState();
    RewardUpdate();
}

void ControlPanelCanvasSpace::RewardUpdate() {
    const StatEventData& bonus = Configs().reward;
    const std::string unit = bonus.calculationType == StatCalculationType::Ratio ? "%" : "";
    // A Ratio bonus of 10 with the info "speed" reads "+10% speed". Other types go without the
    // percent sign, and absent info leaves nothing after the space.
    reward->SetText(Format("+{0}{1} ", bonus.value, unit) + bonus.info.value_or(""));
}

void ControlPanelCanvasSpace::InitialiseUI() {
    icon->SetSprite(CurrencyManager::GetIconByType(CurrencyType::mq_submarine_0_v104));
    title->SetText(Configs().title);
    description->SetText(Configs().description);
    const int claimed = _localData->currentQuestIndex;
    const int total = _localData->QuestCount();
    // The casts keep the fraction: 3 claimed of 4 fills 0.75. With no quests the bar is full,
    // which also avoids a division by zero.
    progressFill->SetFillAmount(total > 0 ? static_cast<float>(claimed) / static_cast<float>(total) : 1);
    progressText->SetText(Format("{0}/{1}", claimed, total));
    CheckRepairCurrencies();
    CheckButtons();
}

void ControlPanelCanvasSpace::CheckRepairCurrencies() {
    const std::vector<CurrencyAmount>& prices = Configs().repairCurrencies;
    // Prices appear only once all sub-quests are done; until then the count is 0 and the first
    // loop hides every line.
    const std::size_t shown = _localData->DidCompleteAllQuests() ? prices.size() : 0;
    for (std::size_t row = 0; row < currencyUIs.size(); ++row) currencyUIs[row]->GetObject().SetActive(row < shown);
    for (std::size_t row = 0; row < shown; ++row) {
        UICurrencyElement& line = *currencyUIs.at(row);
        line.icon->SetSprite(CurrencyManager::GetIconByType(prices[row].currencyType));
        line.amount->SetText(ToCurrencyFormat(prices[row].currencyValue));
        CanAfford(prices[row]) ? line.SetAsEnough() : line.SetAsNotEnough();
    }
}

void ControlPanelCanvasSpace::CheckButtons() {
    // The latest stage is tested first, so an earlier flag that is still set cannot bring back an
    // earlier button: with both didRepairFinish and didSkipped set, the complete button is
    // offered.
    if (_localData->didCompleted) {
        InactiveAll();
    } else if (_localData->didSkipped) {
        Offer(completeButton.Get());
    } else if (_localData->didRepairFinish || _localData->didRepairStart) {
        Offer(skipButton.Get());
        CheckSkipButton();
    } else {
        Offer(repairButton.Get());
        repairButton->SetInteractable(_localData->DidCompleteAllQuests() &&
                                      EconomyManager::HasEnoughCurrencies(Configs().repairCurrencies));
    }
}

void ControlPanelCanvasSpace::CheckSkipButton() {
    // Once the repair has finished, the same button costs nothing: it reads REPAIR, hides the
    // price and can be pressed whatever the wallet holds.
    const bool isFree = _localData->didRepairFinish;
    const CurrencyAmount& price = Configs().skipCurrencies;
    skipButtonText->SetText(isFree ? "REPAIR" : "SKIP");
    skipCurrencyIcon->GetObject().SetActive(!isFree);
    skipCurrencyIcon->SetSprite(CurrencyManager::GetIconByType(price.currencyType));
    skipCurrencyText->GetObject().SetActive(!isFree);
    skipCurrencyText->SetText(ToCurrencyFormat(price.currencyValue));
    skipButton->SetInteractable(isFree || CanAfford(price));
}

void ControlPanelCanvasSpace::Offer(const Button* offered) {
    for (const Ref<Button>& button : {repairButton, skipButton, completeButton}) {
        button->GetObject().SetActive(button.Get() == offered);
    }
}

void ControlPanelCanvasSpace::OnExitClick() {
    SetView(false, true);
    _localData->OnExitButtonClick.Invoke();
}

void ControlPanelCanvasSpace::OnClaimClick() {
    // One flag serves all rows, so a claim on one of them holds off the others too, for 2 seconds.
    if (isClaimClicked) return;
    Run(HoldOffClaims());
    _localData->OnClaim.Invoke();
}

Task<> ControlPanelCanvasSpace::HoldOffClaims() {
    isClaimClicked = true;
    co_await Delay(kClaimPauseSeconds, Clock::Scaled);
    isClaimClicked = false;
}

void ControlPanelCanvasSpace::OnRepairClick() {
    if (_localData->didRepairStart) return;
    // A payment that does not go through ends the click, so OnRepair is raised only for a repair
    // that has been paid.
    if (!EconomyManager::DecreaseCurrencies(Configs().repairCurrencies, _localData->currentQuest->title)) return;
    _localData->OnRepair.Invoke();
}

void ControlPanelCanvasSpace::OnSkipClick() {
    // Once the panel is marked as skipped, another click neither pays nor raises the event again.
    if (_localData->didSkipped) return;
    if (!_localData->didRepairFinish) {
        const CurrencyAmount& price = Configs().skipCurrencies;
        // Tested beforehand because the result of the payment below is not looked at.
        if (!CanAfford(price)) return;
        EconomyManager::DecreaseCurrency(price.currencyType, price.currencyValue, Configs().title);
    }
    _localData->OnSkip.Invoke();
}

}  // namespace zarv
