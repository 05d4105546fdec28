#pragma once

#include "game/buildings/frame/base_canvas.h"
#include "game/economy/currency_ui/ui_currency_element.h"
#include "game/mainquest/quests/ui_base_quest.h"
#include "game/mainquest/rocket/control_panel_local_data.h"

namespace zarv {

/// The screen of a control panel: its sub-quests, its bonus, and the one button that leads on. It takes the payments.
class ControlPanelCanvasSpace : public BaseCanvas {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialise(ControlPanelLocalData& data) { _localData = &data; }
    void InitialiseCanvas() override;
    void UpdateCanvas() override;
    void UpdateUIQuests();
    void InactiveAll() { Offer(nullptr); }

    void OnExitClick();
    void OnClaimClick();
    void OnRepairClick();
    void OnSkipClick();
    void OnCompleteClick() { _localData->OnComplete.Invoke(); }

private:
    const ControlPanelConfigs& Configs() const { return *_localData->configs; }
    void InitialiseUI();
    void CheckRepairCurrencies();
    void CheckButtons();
    void CheckSkipButton();
    /// Shows that one of the three action buttons, or none.
    void Offer(const Button* offered);
    void RewardUpdate();
    Task<> HoldOffClaims();

    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> reward;
    Ref<Image> progressFill;
    Ref<Text> progressText;
    Ref<Button> exitButton;
    Ref<Button> repairButton;
    Ref<Button> skipButton;
    Ref<Button> completeButton;
    Ref<Text> skipButtonText;
    Ref<Image> skipCurrencyIcon;
    Ref<Text> skipCurrencyText;
    /// At least one for each price of the repair, and for each sub-quest. The spare ones are hidden.
    std::vector<Ref<UICurrencyElement>> currencyUIs;
    std::vector<Ref<UIBaseQuest>> uiQuests;

    ControlPanelLocalData* _localData = nullptr;
    bool isClaimClicked = false;
};

}  // namespace zarv
