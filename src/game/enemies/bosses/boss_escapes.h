#pragma once

#include "game/enemies/behaviours/enemy_escapes.h"
#include "game/enemies/bosses/boss_controller.h"
#include "game/enemies/core/enemy_controller.h"

namespace zarv {

/// A boss's run escape: it struggles while held or threatened, bolts for a second once let go, and hops away from the
/// player while the player is near.
class BossRunEscape : public EnemyRunEscape {};

/// Keeps near a moving target: it picks a goal around the target and only picks again once the target has drawn away.
class EnemyFollow : public AgentBehaviourAI {
public:
    void Describe(Fields& fields) override;
    CONode GetComposite() override;

    void SetTarget(Ref<Transform> target) { this->target = target; }
    /// A point around the target, within the offsets.
    Vec3 CalculateTargetPosition() const;

private:
    void UpdateGoal();
    void Move();

    Ref<Transform> target;
    float stopDistance = 3;
    Vec2 offset{0, 0};
    float stopMaxDistance = 8;
    Vec2 followSpeedRange{1, 3};
    float followTransitionSpeed = 0.1f;
    Vec3 lastTargetPosition{0};
    bool hasMoved = false;
    std::optional<Vec3> targetPosition;
};

/// Sets a follower on the first member of another kind's area, once.
class EnemyFollowTarget : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("targetEnemy", targetEnemy)("enemyFollow", enemyFollow); }
    void OnStart() override;

private:
    EnemyType targetEnemy{};
    Ref<EnemyFollow> enemyFollow;
};

/// Puts an enemy beside the first member of another kind's area when it first starts.
class EnemyTeleportTarget : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("targetEnemy", targetEnemy)("enemyController", enemyController); }
    void OnStart() override;

    Vec3 CalculateTargetPosition() const { return target->GetTransform().Position(); }

private:
    EnemyType targetEnemy{};
    Ref<EnemyController> enemyController;
    Ref<IEnemy> target;
};

/// Puts the crab boss on its arena's start point when it first starts. A boss that comes back from its pool is not
/// moved again.
class EnemyTeleportTransform : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("enemyController", enemyController); }
    void OnStart() override;

    Vec3 CalculateTargetPosition() const { return target->Position(); }

private:
    Ref<BossController> enemyController;
    Ref<Transform> target;
};

}  // namespace zarv
