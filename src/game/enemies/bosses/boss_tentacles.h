#pragma once

#include "engine/animation/tail_animator.h"
#include "engine/scene/asset.h"
#include "game/composite/code/co_tasks.h"
#include "game/enemies/bosses/boss_controller.h"
#include "game/enemies/core/enemy_agent.h"
#include "game/player/tentacles/player_tail_animator_configs.h"

namespace zarv {

/// One of a boss's own tentacles: it waves while idle, and reaches for a point above the player while it holds on.
class BossTentacleAnimator : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("animator", animator)("lastBone", lastBone); }
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SetConfigs(const PlayerTailAnimatorConfigs& configs, int index);
    void SetPatrol(const PlayerTailAnimatorConfigs& configs);
    void SetAttack(const PlayerTailAnimatorConfigs& configs, Ref<Transform> target);

    bool IsAttack() const { return isAttack; }

private:
    Ref<TailAnimator> animator;
    bool isAttack = false;
    Ref<Transform> target;
    /// The tip, which the reaching point trails while the tentacle only waves.
    Ref<Transform> lastBone;
    /// What the tail reaches for: an empty object of its own, eased toward the goal.
    Ref<Transform> targetTransform;
};

/// The rig of a boss's tentacles.
class BossTentacles : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("tentacles", tentacles)("tailAnimatorConfigs", tailAnimatorConfigs);
    }

    /// Sends that many, from the first, at the player: at least one, at most all.
    void SetAttack(int tentacleCount);
    void SetPatrol();

    const std::vector<Ref<BossTentacleAnimator>>& Tentacles() const { return tentacles; }

private:
    std::vector<Ref<BossTentacleAnimator>> tentacles;
    Asset<PlayerTailAnimatorConfigs> tailAnimatorConfigs;
};

/// A boss's tentacles seize a player who comes close: they bleed it at a steady rate, shown on its health bar, and hold
/// it back by the boss's multiplier of its speed until it gets away. It runs beside the boss's behaviours, so the boss
/// grabs while it attacks, flees or is being caught.
class BossTentaclePassiveAttack : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnEnable() override { StartAttack(); }
    void OnDisable() override { StopAttack(); }

    void StartAttack();
    void StopAttack();

    bool IsHoldingPlayer() const { return playerSpeedModified; }

private:
    CONode TentaclePatrolSequence();
    CONode TentacleAttackSequence();
    float GetPlayerDistance() const;
    void Strike();
    void Release();

    /// The player's speed is multiplied by this while held. Each boss sets it: at 0 the player could not move.
    float playerMovementMultiplier = 0;
    /// Each blow deals half of this.
    float bossCatchDamagePerEverySeconds = 2;
    int useTentacleCount = 2;
    float bossCatchRadius = 4;
    float damagePeriod = 0.5f;
    Ref<EnemyAgent> agent;
    Ref<BossController> enemy;
    Ref<BossTentacles> bossTentacles;
    float damageTimer = 0;
    bool playerSpeedModified = false;
    std::optional<CancellationSource> tentacleCts;
    CONode compositeToRun;
};

}  // namespace zarv
