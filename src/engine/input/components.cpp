/*
 * Hooks Input into two phases: BeginFrame applies queued reports, and ReleaseAll lets everything
 * go on suspend.
 */
#include "engine/input/components.h"

#include "engine/input/input.h"
#include "engine/scene/registry.h"

namespace zarv {

void RegisterInput(Registry& registry) {
    registry.AddSystem(Phase::Input, &Input::BeginFrame).AddSystem(Phase::Suspend, &Input::ReleaseAll);
}

}  // namespace zarv
