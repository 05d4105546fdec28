#pragma once

#include "engine/particles/particle_system.h"
#include "game/enemies/behaviours/enemy_attack_base.h"
#include "game/enemies/behaviours/resting_place.h"
#include "game/enemies/core/attack_danger_sign.h"

namespace zarv {

ZARV_ENUM(ShootingState, Available, Waiting, Preparing, Shot, Reloading);

/// Aims, shows the line of fire, and shoots one projectile along it. The shot flies on even if the enemy is eaten.
class EnemyShootProjectile : public EnemyAttackBase {
public:
    void Describe(Fields& fields) override;
    void OnStart() override { projectileRest = RestingPlace::Of(*projectileToShoot); }
    void OnUpdate() override { remainingRunTimeAfterAttack -= Time::Delta(); }
    CONode GetComposite() override;

private:
    void OnTerminate() override;
    Task<> AimAndWarn(CancellationToken token);
    Task<> Shoot();
    Task<> Fly();
    void HitPlayer();
    void ResetProjectile();
    float GetProjectilePlayerDistance() const;

    /// The pause between one attack and the next.
    float runTimeAfterAttack = 2;
    Ref<AttackDangerSign> dangerSign;
    Ref<Object> projectileToShoot;
    Ref<ParticleSystem> projectileToShootParticle;
    Ref<Object> telegraphObj;
    /// Optional; without it the impact is silent too.
    Ref<Object> projectileHitParticle;
    float remainingRunTimeAfterAttack = 2;
    float projectileSpeed = 8;
    float projectileInitialLifeTime = 1.5f;
    /// The seconds that it takes to turn toward the player.
    float delayBeforeShoot = 0.5f;
    float reloadingTime = 1;
    Vec3 targetPosition{0};
    ShootingState shootingState = ShootingState::Available;
    RestingPlace projectileRest;
};

}  // namespace zarv
