#include "game/mainquest/statuegate/divozi_controller.h"

#include "game/app/events/base_events.h"
#include "game/app/events/main_quest_events.h"
#include "game/app/events/quest_events.h"
#include "game/buildings/frame/base_interaction.h"
#include "game/economy/effects/vfx_manager.h"
#include "game/mainquest/statuegate/divozi_graphic.h"
#include "game/mainquest/statuegate/divozi_hud.h"

namespace zarv {

void DivoziController::Describe(Fields& fields) {
    fields("particleT", particleT)("onStatueArrived", onStatueArrived)("localData", localData);
}

void DivoziController::Construct(RDataMainQuest& mainQuests) {
    dataMainQuest = mainQuests;
    SetUp();
}

void DivoziController::OnCreate() {
    if (*instance) {
        Destroy(GetObject());
    } else {
        *instance = this;
    }
}

void DivoziController::OnEnable() {
    EventManager::Base::OnDivoziCompleted.Add(this, &DivoziController::OnDivoziCompleted);
    EventManager::Quest::OnDivoziReceivedStatue.Add(this, &DivoziController::OnReceivedStatue);
}

void DivoziController::OnDisable() {
    EventManager::Base::OnDivoziCompleted.RemoveAll(this);
    EventManager::Quest::OnDivoziReceivedStatue.RemoveAll(this);
}

void DivoziController::Show() {
    InteractableBase::Show();
    localData.hud->world->SetView(true, /*isSave=*/false);
}

void DivoziController::Hide() {
    InteractableBase::Hide();
    localData.hud->world->SetView(false, /*isSave=*/false);
    localData.hud->space->SetView(false, /*isSave=*/false);
}

void DivoziController::StatueArrived() {
    SetUp();
    VFXManager::PlayEffectWithName("Bubble", particleT->Position(), particleT->Rotation());
    onStatueArrived.Invoke();
    EventManager::Base::CheckMainQuestForCompletion.Invoke();
}

void DivoziController::SetUp() {
    localData.ReadKeysFromWallet();
    localData.hud->world->Initialise(localData);
    localData.hud->space->Initialise(localData);
    localData.hud->InitialiseCanvas();
    localData.graphic->Initialise(localData);
    localData.graphic->SetMark(MarkType::WhiteQuestion);
    localData.graphic->UpdateStatues();
    localData.interaction->Activate();
    if (IsCompleted()) Close();
}

/// A giver that finds its key missing at the start credits it without a flight.
void DivoziController::OnReceivedStatue() {
    if (!IsCompleted()) SetUp();
}

void DivoziController::OnDivoziCompleted() {
    dataMainQuest->SetQuest(EnumName(kQuest), true);
    EventManager::MainQuest::OnQuestCompleted.Invoke(EnumName(kQuest));
    Close();
}

void DivoziController::Close() {
    localData.interaction->Inactivate();
    localData.graphic->CloseAll();
}

}  // namespace zarv
