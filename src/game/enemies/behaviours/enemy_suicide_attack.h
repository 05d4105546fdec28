#pragma once

#include "game/enemies/behaviours/enemy_attack_base.h"
#include "game/enemies/core/attack_danger_sign.h"

namespace zarv {

/// Arms itself, chases the player through a countdown and blows up, paying nothing.
class EnemySuicideAttack : public EnemyAttackBase {
public:
    void Describe(Fields& fields) override;
    CONode GetComposite() override;

private:
    void OnTerminate() override;
    Task<> CountDown(CancellationToken token);
    void Chase();
    void Explode();

    ChaseSpeeds speeds;
    float explodeRadius = 3;
    float explodeDamage = 30;
    float explodeAfterSec = 3;
    Ref<Object> telegraphObj;
    Ref<AttackDangerSign> dangerSign;
    /// What pulses during the countdown.
    Ref<Transform> punchScaleContainer;
    Vec3 targetPunchScale{0.15f};
};

}  // namespace zarv
