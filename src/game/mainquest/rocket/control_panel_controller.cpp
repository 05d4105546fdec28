/*
 * Ties together a control panel's data, quests, HUD and graphic, and answers the events that its
 * screen raises. The parts share one localData, which Construct hands to the handler, the HUD and
 * the graphic in turn. The controller listens to the events of localData while it is enabled, and
 * from Show to Hide also to the wallet, so that the screen follows changes in currency.
 */
#include "game/mainquest/rocket/control_panel_controller.h"

#include "game/app/events/economy_events.h"
#include "game/buildings/frame/base_interaction.h"
#include "game/mainquest/quests/quest_area.h"
#include "game/mainquest/rocket/control_panel_check_completed_correctly.h"
#include "game/mainquest/rocket/control_panel_graphic.h"
#include "game/mainquest/rocket/control_panel_hud.h"
#include "game/mainquest/rocket/module_kinds.h"

namespace zarv {

void ControlPanelController::Describe(Fields& fields) {
    fields("type", type)("module", module)("questArea", questArea)("handler", handler)("localData", localData);
    fields("repairTime", repairTime)("repairTimeText", repairTimeText);
    fields("checkCompletedCorrectly", checkCompletedCorrectly);
}

void ControlPanelController::Construct(RDataUpgrade& upgrades, RDataWaitTime& waitTimes,
                                       RDataControlPanel& controlPanels) {
    rDataUpgrade = upgrades;
    rDataWaitTime = waitTimes;
    rDataControlPanel = controlPanels;

    handler->Initialise(localData);
    handler->InitialiseDatas();
    GetControlPanel();
    localData.hud->Initialise(localData);
    localData.graphic->Initialise(localData);
    localData.camera->Inactivate();
    if (!localData.didCompleted) CheckRepairCompleted();
    // The flag is read again, so a panel that CheckRepairCompleted has just completed starts no
    // quest.
    if (!localData.didCompleted && localData.HasQuest()) {
        FollowCurrentQuest();
        Run(RespawnQuestObject());
    }
    // From here on SetInteractable may refresh the mark, as the graphic now has its data.
    injected = true;
    Run(CheckForUpgradeImplemented());
}

void ControlPanelController::OnEnable() {
    localData.OnClaim.Add(this, &ControlPanelController::OnClaim);
    localData.OnRepair.Add(this, &ControlPanelController::OnRepair);
    localData.OnComplete.Add(this, &ControlPanelController::OnComplete);
    localData.OnSkip.Add(this, &ControlPanelController::OnSkip);
    localData.OnExitButtonClick.Add(this, &ControlPanelController::OnExitButtonClick);
    localData.OnWorldButtonClick.Add(this, &ControlPanelController::OnWorldButtonClick);
    localData.OnMessageButtonClick.Add(this, &ControlPanelController::OnMessageButtonClick);
    // These four steps are also passed on as OnProgressChanged. OnRepair and OnSkip are not among
    // them, so this loop tells its listeners nothing of those.
    for (Event<>* step :
         {&localData.OnClaim, &localData.OnExitButtonClick, &localData.OnQuestChange, &localData.OnComplete}) {
        step->Add(this, [this] { OnProgressChanged.Invoke(); });
    }
}

void ControlPanelController::OnDisable() {
    for (Event<>* event :
         {&localData.OnClaim, &localData.OnRepair, &localData.OnComplete, &localData.OnSkip, &localData.OnQuestChange,
          &localData.OnExitButtonClick, &localData.OnWorldButtonClick, &localData.OnMessageButtonClick}) {
        // Methods and lambdas were both added under this object, so one RemoveAll for each event
        // drops both.
        event->RemoveAll(this);
    }
}

void ControlPanelController::Show() {
    InteractableBase::Show();
    localData.hud->world->SetView(true, false);
    localData.hud->space->UpdateCanvas();
    isClickable = true;
    // Removing first keeps Show repeatable: a second call without a Hide between them would
    // otherwise subscribe twice and redraw the canvas twice for each change.
    StopFollowingWallet();
    EventManager::Economy::OnCurrencyIncreased.Add(this, &ControlPanelController::OnCurrencyChanged);
    EventManager::Economy::OnCurrencyDecreased.Add(this, &ControlPanelController::OnCurrencyChanged);
}

void ControlPanelController::Hide() {
    InteractableBase::Hide();
    localData.hud->world->SetView(false, false);
    // The screen is closed along with the world canvas, although Show opens only the latter.
    localData.hud->space->SetView(false, false);
    StopFollowingWallet();
}

void ControlPanelController::StopFollowingWallet() {
    EventManager::Economy::OnCurrencyIncreased.RemoveAll(this);
    EventManager::Economy::OnCurrencyDecreased.RemoveAll(this);
}

void ControlPanelController::OnCurrencyChanged() {
    // The whole canvas is redrawn, since the wallet decides the look of the price lines and
    // whether repair and skip can be pressed.
    localData.hud->space->UpdateCanvas();
}

void ControlPanelController::SetInteractable(bool value) {
    value ? localData.interaction->Activate() : localData.interaction->Inactivate();
    localData.interaction->detectorIndicator->SetActive(value);
    localData.isInteractable = value;
    // Before Construct the graphic has no data to draw from, so the mark is left alone; the value
    // itself is already stored.
    if (injected) localData.graphic->UpdateMark();
}

Transform* ControlPanelController::CurrentObjectTransform() const {
    // Null while there is no current quest object, so callers have to test the result.
    return localData.currentObjectTransform ? &localData.currentObjectTransform->GetTransform() : nullptr;
}

std::string ControlPanelController::GetName() const {
    // Derived from the type alone, so panels of the same type share a name.
    return ModuleSaveName(type);
}

QuestArea* ControlPanelController::GetQuestArea() const {
    return questArea.Get();
}

}  // namespace zarv
