#pragma once

#include "game/enemies/behaviours/enemy_attack_base.h"
#include "game/enemies/core/attack_danger_sign.h"
#include "game/enemies/core/enemy_telegraphs.h"

namespace zarv {

/// Lays a warning line toward the player, then charges along it and past them. One charge hurts at most once.
class EnemyDashAttack : public EnemyAttackBase {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;
    CONode GetComposite() override;

private:
    void OnTerminate() override;
    Task<> Prepare(CancellationToken token);
    Task<> Rush(CancellationToken token);
    Task<> Pulse(float seconds, CancellationToken token);

    Ref<AttackDangerSign> dangerSign;
    /// Optional.
    Ref<Object> telegraphObj;
    float dashMoveDuration = 0.3f;
    float lookAtDuration = 0.2f;
    float lineDuration = 1.5f;
    float lineLength = 12;
    EnemySpriteTileTelegraph telegraph;
    bool isDashing = false;
    /// This charge has hit.
    bool hasDashed = false;
};

}  // namespace zarv
