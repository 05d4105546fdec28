#include "game/buildings/frame/base_interaction.h"

namespace zarv {

namespace {

/// The reach that the ring shows at a scale of one.
constexpr float kRingRadius = 3.2f;

}  // namespace

void BaseInteraction::OnStart() {
    detectorIndicator->GetTransform().SetLocalScale(Vec3(coll->Radius() / kRingRadius));
}

}  // namespace zarv
