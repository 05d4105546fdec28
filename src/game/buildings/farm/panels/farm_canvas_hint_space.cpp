/*
 * Closes the hint and inactivates the camera that `FarmController::Rise` activated, so the two
 * steps belong together.
 */
#include "game/buildings/farm/panels/farm_canvas_hint_space.h"

namespace zarv {

void FarmCanvasHintSpace::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("continueButton", continueButton);
}

void FarmCanvasHintSpace::Hide() {
    SetView(false, /*isSave=*/false);
    _localData->camera->Inactivate();
}

}  // namespace zarv
