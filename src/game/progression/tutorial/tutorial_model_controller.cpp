/*
 * Switches the listed objects off, at construction if the tutorial is already inactive and
 * otherwise on OnInBase; nothing here switches them on again.
 */
#include "game/progression/tutorial/tutorial_model_controller.h"

#include "engine/scene/object.h"
#include "game/app/events/tutorial_events.h"

namespace zarv {

void TutorialModelController::Construct(RDataTutorial& dataTutorial) {
    EventManager::Tutorial::OnInBase.Add(this, &TutorialModelController::CloseTutorialModels);
    if (!dataTutorial.GetTutorialActive()) CloseTutorialModels();
}

void TutorialModelController::CloseTutorialModels() {
    for (const Ref<Object>& model : tutorialModels) model->SetActive(false);
}

}  // namespace zarv
