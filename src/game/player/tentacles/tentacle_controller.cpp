/*
 * Wires one tentacle's components to the local data they share and drives them from the physics
 * step. In a step the detector picks or drops a target by changing the shared state value, and the
 * state handler then runs the state machine that follows this value. The feedback methods set the
 * same value from outside. Nothing runs until `Initialise` has been called.
 */
#include "game/player/tentacles/tentacle_controller.h"

#include "game/app/bridges/feedback.h"
#include "game/player/tentacles/tentacle_animator.h"
#include "game/player/tentacles/tentacle_attack_collider.h"
#include "game/player/tentacles/tentacle_detector.h"

namespace zarv {

void TentacleController::Describe(Fields& fields) {
    fields("tentacleLocalData", tentacleLocalData)("indicator", indicator)("eatPoint", eatPoint);
}

void TentacleController::Initialise(PlayerLocalData& player) {
    TentacleLocalData& data = tentacleLocalData;
    // The list is shared by all tentacles, so this must run before any of them claims a target.
    TentacleLocalData::allTargets->clear();
    playerLocalData = player;
    stateHandler.emplace(data);
    data.initialRotation = data.body->LocalRotation();
    data.controller = this;
    data.detector->Initialise(data);
    data.animator->Initialise(data);
    data.attackCollider->Initialise(data);
    stateHandler->Initialise();
}

void TentacleController::OnFixedUpdate() {
    if (!stateHandler) return;
    if (!playerLocalData->isAlive) {
        tentacleLocalData.detector->ClearTargetsAndSetState();
    } else if (State() != TentacleState::Eat && State() != TentacleState::Carry) {
        // Skipped while eating or carrying, so that the catch is not dropped for being out of
        // range.
        tentacleLocalData.detector->Tick();
        stateHandler->Tick();
    }
}

void TentacleController::OnDestroy() {
    if (stateHandler) stateHandler->Dispose();
}

void TentacleController::EnemyOverLevelFeedback() {
    Feedback::Haptic(HapticPreset::Failure);
    tentacleLocalData.SetState(TentacleState::Idle);
}

void TentacleController::LengthUpdatedForUpgrade(float radius) {
    tentacleLocalData.detectorRadius = radius;
    indicator->SetLength(radius);
    tentacleLocalData.animator->Reinitialize();
}

void TentacleController::LengthUpdatedForLevel(float percent) {
    constexpr float kReachGainedByLevels = 2;
    TentacleLocalData& data = tentacleLocalData;
    // The argument is a share from 0 to 1: 0.5 adds 1 to the reach, and with a base of 3 and a
    // length rate of 0.5 the radius becomes 4.5.
    data.tentacleScaleRate = Clamp01(percent) * kReachGainedByLevels;
    LengthUpdatedForUpgrade(data.tentacleScaleRate + data.configs->baseDetectorRadius + data.tentacleLengthRate);
}

void TentacleController::AddObstacles(std::span<const Ref<Collider>> colliders) {
    tentacleLocalData.animator->AddObstacle(colliders);
}

}  // namespace zarv
