/*
 * Passes each call on to the converter's canvases, which share one ConverterLocalData. Initialise
 * has to come first, since the state event reads that data.
 */
#include "game/buildings/converter/panels/converter_hud.h"

#include "game/app/events/base_events.h"

namespace zarv {

void ConverterHUD::Initialise(ConverterLocalData& data) {
    _localData = &data;
    world->Initialise(data);
    space->Initialise(data);
    spaceWarning->Initialise(data);
}

void ConverterHUD::InitialiseCanvas() {
    world->InitialiseCanvas();
    space->InitialiseCanvas();
    spaceWarning->InitialiseCanvas();
    // Raised last, so listeners find the canvases already refreshed.
    RaiseStateChanged();
}

void ConverterHUD::UpdateCanvas() {
    world->UpdateCanvas();
    space->UpdateCanvas();
    spaceWarning->UpdateCanvas();
    RaiseStateChanged();
}

// Refreshes only what runs with the clock; the warning has no timer, and the state event is left
// to full refreshes.
void ConverterHUD::UpdateTimer() {
    world->UpdateProgress();
    space->UpdateTimer();
}

void ConverterHUD::RaiseStateChanged() const {
    EventManager::Base::OnConverterStateChanged.Invoke(_localData->configs.type, _localData->state);
}

}  // namespace zarv
