/*
 * Poses a tentacle's tail by handing the tail animator a motion config, a target point and its
 * switches, and sizes the coil that holds the prey.
 */
#include "game/player/tentacles/tentacle_animator.h"

namespace zarv {

namespace {

/// A collider is roomier than the body in it.
constexpr float kCoilShareOfCollider = 0.6f;
constexpr float kTightestCoil = 0.55f;
constexpr float kWidestCoil = 0.9f;

}  // namespace

void TentacleAnimator::IdleState() {
    Pose(PlayerTailAnimatorConfigs::kIdle, false, nullptr);
}

void TentacleAnimator::ChaseState() {
    Pose(PlayerTailAnimatorConfigs::kChase, true, tentacleLocalData->TargetPoint());
}

void TentacleAnimator::AttachTo(Ref<Transform> point) {
    Pose(PlayerTailAnimatorConfigs::kAttack, true, point);
}

void TentacleAnimator::FitCoilTo(const Collider& prey) {
    const Vec3 extents = prey.Bounds().extents;
    const float girth = std::min(extents.x, extents.z);
    // The narrower horizontal extent counts, so a long body is gripped across its width. A girth
    // of 1.2 gives 0.72, a girth of 0.5 gives 0.3 and is raised to 0.55, and a girth of 2 gives
    // 1.2 and is cut to 0.9.
    animator->SetWrapRadius(std::clamp(girth * kCoilShareOfCollider, kTightestCoil, kWidestCoil));
}

void TentacleAnimator::Reinitialize() {
    if (animator) animator->Reinitialize();
}

void TentacleAnimator::Pose(int configsIndex, bool reaching, Ref<Transform> point) {
    UpdateAnimationConfigsForState(configsIndex);
    animator->SetTarget(point);
    animator->SetReaching(reaching);
    animator->SetWaving(!reaching);
    animator->SetWrapping(configsIndex == PlayerTailAnimatorConfigs::kAttack);
}

}  // namespace zarv
