/*
 * Forwards each HUD call to the world, space and hint space canvases in that order, except that
 * Tick leaves out the hint space; Initialise passes on the data before it sets up the canvases.
 */
#include "game/buildings/farm/panels/farm_hud.h"

namespace zarv {

void FarmHUD::Initialise(FarmLocalData& data) {
    world->Initialise(data);
    space->Initialise(data);
    hintSpace->Initialise(data);
    InitialiseCanvas();
}

void FarmHUD::InitialiseCanvas() {
    world->InitialiseCanvas();
    space->InitialiseCanvas();
    hintSpace->InitialiseCanvas();
}

void FarmHUD::UpdateCanvas() {
    world->UpdateCanvas();
    space->UpdateCanvas();
    hintSpace->UpdateCanvas();
}

void FarmHUD::Tick() {
    world->Tick();
    space->Tick();
}

}  // namespace zarv
