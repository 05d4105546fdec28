/*
 * Keeps the rocket's module count and hands it to the panels, the sign and the model. Construct
 * and ShowNewModule both begin with GetData, because the HUD, the graphic and IsPanelActive read
 * the shared localData and not the wallet. Construct has to come first, since it sets the
 * dataMainQuest that GetData and Complete use. The sign's button leads through OnCompleted to
 * Complete, which ends the quest.
 */
#include "game/mainquest/rocket/rocket_controller.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "game/app/events/base_events.h"
#include "game/app/events/main_quest_events.h"
#include "game/buildings/frame/base_interaction.h"
#include "game/economy/effects/vfx_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/mainquest/rocket/control_panel_check_completed_correctly.h"
#include "game/mainquest/rocket/rocket_graphic.h"
#include "game/mainquest/rocket/rocket_hud.h"

namespace zarv {

void RocketController::OnCreate() {
    if (*instance) return Destroy(GetObject());
    *instance = this;
}

void RocketController::Construct(RDataMainQuest& mainQuests) {
    dataMainQuest = mainQuests;
    // The count has to be taken before the components start, as they draw the sign, the mark and
    // the parts from it.
    GetData();
    InitialiseComponents();
    OnCompleted.Add(this, &RocketController::Complete);
    ControlPanelCheckCompletedCorrectly::OnControlPanelCurrencyCompensated.Add(this, &RocketController::ShowNewModule);
}

void RocketController::GetData() {
    double owned = 0;
    double needed = 0;
    for (const CurrencyAmount& module : localData.configs->neededCurrencies) {
        // Each currency is cut to whole modules before it is added, so 0.6 of one and 0.6 of
        // another count as 0, not 1.
        owned += std::trunc(EconomyManager::GetCurrencyAmount(module.currencyType));
        needed += std::trunc(module.currencyValue);
    }
    localData.currentAmount = Saturate<int>(owned);
    localData.totalAmount = Saturate<int>(needed);
    localData.didCompletedSaved = dataMainQuest->GetQuestCompleted(EnumName(MainQuestName()));
    UpdatePanels();
}

void RocketController::UpdatePanels() {
    for (const Ref<ControlPanelController>& panel : panels) panel->SetInteractable(IsPanelActive(*panel));
}

bool RocketController::IsPanelActive(const ControlPanelController& panel) const {
    const auto found = std::ranges::find(panels, &panel, &Ref<ControlPanelController>::Get);
    // With 2 modules in, the panels at 0, 1 and 2 are active and the one at 3 is not. A panel
    // outside the list is never active.
    return found != panels.end() && found - panels.begin() <= localData.currentAmount;
}

void RocketController::InitialiseComponents() {
    localData.graphic->Initialise(localData);
    localData.hud->world->Initialise(localData);
    localData.hud->InitialiseCanvas();
    localData.graphic->SetMark(localData.didCompletedSaved ? MarkType::Null : MarkType::YellowExclamation);
    localData.graphic->SetNextActiveObject(localData.currentAmount);
    localData.interaction->Activate();
}

void RocketController::Show() {
    InteractableBase::Show();
    localData.hud->world->SetView(true, false);
}

void RocketController::Hide() {
    InteractableBase::Hide();
    localData.hud->world->SetView(false, false);
}

void RocketController::ModuleArrived() {
    // RocketGraphic lowers this camera again when the part has grown, so ShowNewModule has to
    // follow.
    localData.camera->Activate();
    ShowNewModule();
    VFXManager::PlayEffectWithName("SmokeExplosion", GetTransform().Position(), GetTransform().Rotation());
    EventManager::Base::CheckMainQuestForCompletion.Invoke();
}

// Also runs when a control panel's currency is compensated. No module arrives then, so the
// rocket's camera is not raised.
void RocketController::ShowNewModule() {
    GetData();
    localData.hud->UpdateCanvas();
    localData.graphic->OpenRocket(localData.currentAmount);
}

void RocketController::Complete() {
    const std::string name = EnumName(MainQuestName());
    dataMainQuest->SetQuest(name, true);
    EventManager::MainQuest::OnQuestCompleted.Invoke(name);
    // Set before the canvas is updated, because the sign hides its button by this flag.
    localData.didCompletedSaved = true;
    localData.hud->UpdateCanvas();
    EventManager::Base::OnRocketCompleted.Invoke();
    localData.graphic->SetMark(MarkType::Null);
    Hide();
}

}  // namespace zarv
