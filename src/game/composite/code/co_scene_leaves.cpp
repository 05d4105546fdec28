/*
 * Carries out the scene leaves' work on the objects they refer to, at the time of the run.
 */
#include "game/composite/code/co_scene_leaves.h"

#include "game/composite/node_effects.h"

namespace zarv::inline Kesra::inline COComposite {

void CODestroyObject::Perform() {
    if (target) Destroy(*target);
}

void COSetPosition::Perform() {
    const auto* marker = std::get_if<Ref<Transform>>(&target);
    PlaceAt(*source, marker ? (*marker)->Position() : std::get<Vec3>(target), localPosition, relative);
}

void COSetRotation::Perform() {
    TurnTo(*source, targetRotation, localRotation, relative);
}

// Succeeds off the mesh too, where there is nothing to stop.
COResult COStopNavmesh::RunAtOnce(const CancellationToken&) {
    if (agent->IsOnMesh()) agent->SetStopped(true);
    return COResult::Succeed;
}

}  // namespace zarv::inline Kesra::inline COComposite
