#pragma once

#include "game/enemies/behaviours/enemy_attack_base.h"
#include "game/enemies/behaviours/resting_place.h"
#include "game/enemies/core/attack_danger_sign.h"

namespace zarv {

ZARV_ENUM(BombState, Idle, Dropping, Dropped);

/// Turns its back, throws a bomb near the player, and leaves the next behaviour to flee until a new one has grown.
/// A bomb that has been thrown goes off even if the enemy is eaten.
class EnemyDropBombOnEscape : public EnemyAttackBase {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    CONode GetComposite() override;

private:
    void OnTerminate() override;
    Task<> TurnAway(CancellationToken token);
    Task<> RunBomb();
    Task<> Fly();
    Task<> CountDown();
    void Explode();
    Task<> Regrow();

    float explodeAfterSeconds = 3;
    float explodeRadius = 3;
    Ref<Object> hitParticle;
    Ref<AttackDangerSign> dangerSign;
    Ref<Object> bombToDrop;
    Ref<Object> telegraphObj;
    Vec3 bombPunchScale{1.05f};
    float delayBeforeDropBomb = 0.5f;
    BombState bombState = BombState::Idle;
    Vec3 randomShootingPoint{0};
    RestingPlace bombRest;
    RestingPlace telegraphRest;
};

}  // namespace zarv
