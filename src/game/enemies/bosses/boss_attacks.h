#pragma once

#include "game/enemies/behaviours/behaviour_ai.h"
#include "game/enemies/bosses/boss_controller.h"
#include "game/enemies/core/boss_humanoid_animator.h"
#include "game/vocabulary/boss_hunt.h"
#include "game/vocabulary/shake_type.h"

namespace zarv {

/// What every boss attack shares: a blow, a reach, and a rest after each use that keeps this attack, and only this one,
/// from starting again. While one attack rests another may take its turn.
class BossAttackBase : public AgentBehaviourAI {
public:
    void Describe(Fields& fields) override;
    CONode GetComposite() override { return Preconditions(); }

    /// Whether this attack is resting.
    bool IsAttacked() const { return isAttacked; }

protected:
    /// Passes while the game runs, the attack is rested and the player is within its range. Each attack appends its
    /// own steps.
    COSequence::Chain Preconditions();
    void SetAttacked() { isAttacked = true; }
    /// Rests the attack for that long on the game's clock; switching the boss off does not cut the rest short.
    void ResetAttackState(float seconds);
    /// Counts as one of the boss's hits.
    void HitPlayer(float amount) const;
    /// Turns toward the player without waiting for the turn.
    void LookAtPlayer() const;
    /// Plays a named effect at the boss, moved in world axes.
    void PlayAtBoss(const std::string& effect, Vec3 offset = Vec3(0), Quat rotation = kNoRotation) const;
    /// Its next move is within reach of the player, or else it heads for the player.
    bool CheckMoveToPlayer(float reach) const;

    float damage = 0;
    float attackRange = 0;
    float waitAfterDamage = 0;
    Ref<BossController> enemy;

private:
    /// An attack cut off between its start and its rest would otherwise never start again.
    void OnTerminate() override;
    Task<> Rest(float seconds);

    bool isAttacked = false;
    bool isResting = false;
};

/// How a boss that closes in for a melee blow sets its pace.
struct BossChaseSpeeds {
    float nearAttackRange = 2;
    float nearAttackMoveMaxSpeed = 10;
    float nearAttackMoveLerpSpeed = 3;
    float runMoveMaxSpeed = 1;
    float runMoveLerpAmount = 0.5f;

    void Describe(Fields& fields);
    /// Creeps while the player is far, and surges once near.
    void CheckMovementSpeed(EnemyAgent& agent, float playerDistance) const;
};

/// Charges into the player, then circles it for a while before it may charge again.
class BossDashAttack : public BossAttackBase {
public:
    void Describe(Fields& fields) override;
    CONode GetComposite() override;

private:
    void Strike();
    void Circle();

    float bossCatchRadius = 4;
    BossChaseSpeeds speeds;
};

/// The punch: closes in, lands one heavy blow that grows with each hit it has dealt, and that the hunt's `Damage`
/// upgrade softens.
class BossDefaultAttack : public BossAttackBase {
public:
    void Describe(Fields& fields) override;
    CONode GetComposite() override;

    /// The blow it would land now.
    float PunchDamage() const;

private:
    void Punch();

    BossHuntTypes bossHuntType = BossHuntTypes::None;
    float damageIncreaseRate = 0;
    BossChaseSpeeds speeds;
    Ref<BossHumanoidAnimator> bossAnimator;
};

/// The wind-up of an area attack, and the blow that lands if the player is still within its radius.
class BossAreaAttack : public BossAttackBase {
public:
    void Describe(Fields& fields) override;

protected:
    /// Turns to the player, rests the attack from now on, rears and stands still.
    COSequence::Chain WindUp();
    CONode AreaBlow(ShakeType shake);

    float areaDamageRadius = 10;
    Ref<BossHumanoidAnimator> bossAnimator;
};

/// A beam from above that scorches the ground around the boss.
class BossLaserAttack : public BossAreaAttack {
public:
    CONode GetComposite() override;
};

/// A roar that brings down rocks all round.
class BossRoarAttack : public BossAreaAttack {
public:
    CONode GetComposite() override;
};

/// Calls a swarm of small biters out of the boss. It hurts no one itself.
class BossSpawnAttack : public BossAreaAttack {
public:
    CONode GetComposite() override;
};

}  // namespace zarv
