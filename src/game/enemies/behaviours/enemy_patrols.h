#pragma once

#include "game/enemies/behaviours/behaviour_ai.h"
#include "game/enemies/core/boss_humanoid_animator.h"

namespace zarv {

/// Wanders between random points of the spawner's area, at a drifting speed. It succeeds only as it starts a leg.
class EnemyPatrol : public AgentBehaviourAI {
public:
    void Describe(Fields& fields) override;
    CONode GetComposite() override { return AppendWalk(COSequence::Create()); }

protected:
    COSequence::Chain AppendWalk(const COSequence::Chain& sequence);

private:
    Task<> StartLeg(CancellationToken token);

    Vec2 patrolSpeedRange{1, 3};
    /// The seconds over which the speed follows a change.
    float patrolTransitionSpeed = 0.1f;
};

/// Waits for the levels to load before it sets off.
class EnemyRecklessPatrol : public EnemyPatrol {
public:
    CONode GetComposite() override;
};

/// Starts the walk animation with each leg.
class BossEnemyPatrol : public EnemyPatrol {
public:
    void Describe(Fields& fields) override;
    CONode GetComposite() override;

private:
    Ref<BossHumanoidAnimator> humonoidAnimator;
};

}  // namespace zarv
