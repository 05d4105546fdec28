/*
 * Sends a module to the rocket and reports its arrival there.
 */
#include "game/mainquest/rocket/rocket_module.h"

#include "game/mainquest/rocket/rocket_graphic.h"

namespace zarv {

void RocketModule::Spawn(RocketController& destination) {
    rocket = destination;
    vCam->SetPriority(RocketCamera::kPriority);
    agent->SetEnabled(true);
    agent->SetDestination(rocket->GetTransform().Position());
}

void RocketModule::OnUpdate() {
    // Nothing is measured before Spawn has set the rocket or while the agent is off the mesh.
    if (!rocket || !agent->IsOnMesh() || agent->RemainingDistance() > agent->StoppingDistance()) return;
    // Lowered first, because ModuleArrived raises the rocket's camera to the same priority.
    vCam->SetPriority(0);
    rocket->ModuleArrived();
    GetObject().SetActive(false);
}

}  // namespace zarv
