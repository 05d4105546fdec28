/*
 * Ties the keeper's site to the main quest. Construct takes the quest data before it sets up the
 * site, and the events are heard only between OnEnable and OnDisable. A landing key refreshes the
 * site through StatueArrived, while the completion event saves the quest and closes the site.
 */
#include "game/mainquest/statuegate/divozi_controller.h"

#include "game/app/events/base_events.h"
#include "game/app/events/main_quest_events.h"
#include "game/app/events/quest_events.h"
#include "game/buildings/frame/base_interaction.h"
#include "game/mainquest/statuegate/divozi_graphic.h"
#include "game/mainquest/statuegate/divozi_hud.h"

namespace zarv {

void DivoziController::Describe(Fields& fields) {
    fields("particleT", particleT)("onStatueArrived", onStatueArrived)("localData", localData);
}

void DivoziController::Construct(RDataMainQuest& mainQuests) {
    _dataMainQuest = mainQuests;
    InitialiseComponents();
}

void DivoziController::OnEnable() {
    EventManager::Base::OnDivoziCompleted.Add(this, &DivoziController::OnDivoziCompleted);
    EventManager::Quest::OnDivoziReceivedStatue.Add(this, &DivoziController::OnReceivedStatue);
}

void DivoziController::OnDisable() {
    EventManager::Base::OnDivoziCompleted.RemoveAll(this);
    EventManager::Quest::OnDivoziReceivedStatue.RemoveAll(this);
}

void DivoziController::StatueArrived() {
    InitialiseComponents();
    PlayArrival();
    onStatueArrived.Invoke();
    // Asked last, when the site has been set up again with the new key.
    EventManager::Base::CheckMainQuestForCompletion.Invoke();
}

/// A giver that finds its key missing at the start credits it without a flight.
void DivoziController::OnReceivedStatue() {
    // A finished site is left as it is.
    if (!IsCompleted()) InitialiseComponents();
}

void DivoziController::OnDivoziCompleted() {
    // Saved before it is announced, so a listener to OnQuestCompleted that reads the quest data
    // finds it done.
    _dataMainQuest->SetQuest(EnumName(kQuest), true);
    EventManager::MainQuest::OnQuestCompleted.Invoke(EnumName(kQuest));
    Close();
}

}  // namespace zarv
