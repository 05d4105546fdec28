#pragma once

#include "engine/core/static.h"
#include "engine/physics/collider.h"
#include "engine/scene/asset.h"
#include "game/framework/observed_value.h"
#include "game/player/tentacles/catchable.h"
#include "game/player/tentacles/tentacle_configs.h"

namespace zarv {

class TentacleAnimator;
class TentacleAttackCollider;
class TentacleDetector;
class TentacleGraphics;

ZARV_ENUM(TentacleState, Null, Idle, Chase, Attack, Eat, Carry);

/// The state that one tentacle's components share.
struct TentacleLocalData : Tracked {
    static constexpr int kMostHits = 30;

    /// The targets that the creature's tentacles have claimed.
    static inline Static<std::vector<Ref<ICatchable>>> allTargets;

    /// The height at which tentacles look for prey.
    static float PlayerOffset();

    void Describe(Fields& fields);

    TentacleState State() const { return currentState.Value(); }
    void SetState(TentacleState state) { currentState.SetValue(state); }
    /// Also true for a target that has been destroyed and not yet given up.
    bool HasTarget() const { return !currentTarget.GetHandle().Empty(); }
    /// Empty without a living target.
    Ref<Transform> TargetPoint() const { return currentTarget ? currentTarget->Point() : nullptr; }
    /// Lets go of the target and of the claim on it.
    void ClearTarget();

    Asset<TentacleConfigs> configs;
    /// The tentacle's root, which turns toward targets.
    Ref<Transform> body;
    Ref<Transform> detectorRadarPoint;
    Ref<Transform> chaseRadarPoint;
    float tentacleLengthRate = 0;
    Ref<TentacleGraphics> tentacleGraphics;
    Ref<TentacleAnimator> animator;
    Ref<TentacleDetector> detector;
    Ref<TentacleAttackCollider> attackCollider;

    Ref<TentacleController> controller;
    Quat initialRotation = kNoRotation;
    float tentacleScaleRate = 0;
    float detectorRadius = 0;
    std::array<Ref<Collider>, kMostHits> hitResults;
    Ref<ICatchable> currentTarget;
    ObservedValue<TentacleState> currentState{TentacleState::Null};
};

}  // namespace zarv
