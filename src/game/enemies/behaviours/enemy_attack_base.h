#pragma once

#include "game/enemies/behaviours/behaviour_ai.h"
#include "game/enemies/core/base_enemy_controller.h"

namespace zarv {

class EnemyAttackBase : public AgentBehaviourAI {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override;
    CONode GetComposite() override { return Preconditions(); }

protected:
    /// Passes while the game runs, the attack is rested and the player is in range. An attack appends its own steps.
    COSequence::Chain Preconditions();
    /// Rests the attack after that long, even if the enemy is switched off meanwhile.
    Task<> ResetAttackState(float seconds);
    void DamagePlayer(float amount) const;
    /// Moves a part of the enemy out into the world. It is still destroyed with the enemy.
    void Detach(Object& part);
    /// Plays a one-shot effect that is a part of the enemy again, out in the world.
    void ReplayAt(Object& effect, Vec3 position);

    float damage = 0;
    float attackRange = 0;
    float waitAfterDamage = 0;
    Ref<BaseEnemyController> enemy;
    bool isAttacked = false;

private:
    std::vector<Ref<Object>> detachedParts;
};

/// How a chasing enemy's speed follows its distance from the player.
struct ChaseSpeeds {
    float nearAttackRange = 2;
    float nearAttackMoveMaxSpeed = 0;
    /// The rates are the share of the gap that is closed in a second.
    float nearAttackMoveLerpSpeed = 0;
    float runMoveMaxSpeed = 0;
    float runMoveLerpAmount = 0;

    void Describe(Fields& fields);
    /// One frame's step.
    void Ease(EnemyAgent& agent, float playerDistance) const;
};

}  // namespace zarv
