/*
 * Passes the giver's calls on to its three canvases. Initialise has to come first, because filling
 * a canvas reads the local data.
 */
#include "game/mainquest/quests/quest_man_hud.h"

namespace zarv {

void QuestManHUD::Initialise(QuestManLocalData& data) {
    QuestManComponent::Initialise(data);
    world->Initialise(data);
    worldInfo->Initialise(data);
    screen->Initialise(data);
}

void QuestManHUD::InitialiseCanvas() {
    world->InitialiseCanvas();
    worldInfo->ConfigSettings();
    screen->InitialiseCanvas();
    screen->CheckCompleteButton();
}

// The info canvas is left out because it shows no progress.
void QuestManHUD::UpdateCanvas() {
    world->UpdateCanvas();
    screen->UpdateCanvas();
}

}  // namespace zarv
