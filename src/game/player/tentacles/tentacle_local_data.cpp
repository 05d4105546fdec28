/*
 * Computes the height at which tentacles search and lets go of a tentacle's target.
 */
#include "game/player/tentacles/tentacle_local_data.h"

#include "game/player/controller/player_controller.h"
#include "game/player/graphics/tentacle_graphics.h"
#include "game/player/tentacles/tentacle_animator.h"
#include "game/player/tentacles/tentacle_attack_collider.h"
#include "game/player/tentacles/tentacle_detector.h"

namespace zarv {

float TentacleLocalData::PlayerOffset() {
    constexpr float kAbovePlayer = 2;
    return PlayerController::GetPlayerPosition().y + kAbovePlayer;
}

void TentacleLocalData::Describe(Fields& fields) {
    fields("configs", configs)("body", body)("tentacleLengthRate", tentacleLengthRate);
    fields("detectorRadarPoint", detectorRadarPoint)("chaseRadarPoint", chaseRadarPoint);
    fields("tentacleGraphics", tentacleGraphics)("animator", animator)("detector", detector);
    fields("attackCollider", attackCollider);
}

void TentacleLocalData::ClearTarget() {
    if (!HasTarget()) return;
    // The target is emptied before `Inactive` runs, so a call back into this method would return
    // at once.
    const Ref<ICatchable> target = std::exchange(currentTarget, nullptr);
    std::erase(*allTargets, target);
    // Only a living target can be told. One given up during the chase gets this call without an
    // earlier `Active`.
    if (target) target->Inactive();
}

}  // namespace zarv
