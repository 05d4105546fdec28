#pragma once

#include "engine/animation/tail_animator.h"
#include "game/framework/r_behaviour.h"
#include "game/player/tentacles/player_tail_animator_configs.h"
#include "game/player/tentacles/tentacle_local_data.h"

namespace zarv {

/// Sets a tentacle's tail to wave, to lash out or to hold on.
class TentacleAnimator : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("animator", animator)("animatorConfigs", animatorConfigs); }

    void Initialise(TentacleLocalData& data) { tentacleLocalData = data; }
    void UpdateAnimationConfigsForState(int index) { animator->motion = animatorConfigs->configsForStates.at(index); }

    void IdleState();
    void ChaseState();
    void AttackState() { AttachTo(tentacleLocalData->TargetPoint()); }
    void AttachTo(Ref<Transform> point);
    /// Sizes the coil in which the tentacle's end holds its next catch.
    void FitCoilTo(const Collider& prey);

    void AddObstacle(std::span<const Ref<Collider>> colliders) { animator->AddObstacles(colliders); }
    void Reinitialize();

private:
    void Pose(int configsIndex, bool reaching, Ref<Transform> point);

    Ref<TailAnimator> animator;
    Asset<PlayerTailAnimatorConfigs> animatorConfigs;
    Ref<TentacleLocalData> tentacleLocalData;
};

}  // namespace zarv
