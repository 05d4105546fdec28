/*
 * Answers from saved data whether the heat may be in play and, when the lesson is asked for, marks
 * it done and shows the panel.
 */
#include "game/economy/temperature/temperature_tutorial.h"

#include "game/app/bridges/hud_views.h"
#include "game/economy/temperature/temperature_manager.h"

namespace zarv {

void TemperatureTutorial::Describe(Fields& fields) {
    fields("temperatureManager", temperatureManager);
}

void TemperatureTutorial::Construct(RDataTutorial& tutorial, RDataCthulhuStatue& statue) {
    tutorialData = tutorial;
    cthulhuStatueData = statue;
    didInjected = true;
    OnActivateTutorial.Add(this, &TemperatureTutorial::ShowView);
}

bool TemperatureTutorial::DidTutorialFinished() {
    // Before Construct the two data references are not set, so the answer is no.
    if (!didInjected) return false;
    return tutorialData->IsTemperatureTutorialCompleted() || cthulhuStatueData->DidChutuluStatueRised();
}

void TemperatureTutorial::ShowView() {
    // Marked first, because ShowTemperatureView returns early while DidTutorialFinished says no.
    tutorialData->SetTemperatureTutorialCompleted(true);
    temperatureManager->ShowTemperatureView();
    JoystickBus::Invoke_ResetFinger();
}

void TemperatureTutorialUIElements::OnCreate() {
    TemperatureTutorial::OnShowTutorialUIElements.Add(this, [this] {
        for (const Ref<Object>& element : elements) element->SetActive(true);
    });
}

}  // namespace zarv
