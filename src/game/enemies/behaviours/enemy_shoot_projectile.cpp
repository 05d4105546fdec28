/*
 * Fires a single reusable projectile at the spot where the player stood when the aim began. The
 * composite checks range and readiness, then turns and warns under the tree's token; Shoot then
 * runs on its own, without a token, through flight, impact and reload. shootingState passes from
 * one part to the other: up to Preparing an interrupted attack is undone by OnTerminate, and from
 * Shot on Shoot alone brings it back to Available. targetPosition carries the aim from the warning
 * to the shot.
 */
#include "game/enemies/behaviours/enemy_shoot_projectile.h"

#include "game/app/bridges/feedback.h"
#include "game/composite/code/co_scene_leaves.h"
#include "game/economy/effects/vfx_manager.h"
#include "game/enemies/behaviours/behaviour_nodes.h"
#include "game/enemies/core/enemy_telegraphs.h"
#include "game/player/controller/player_controller.h"

namespace zarv {

namespace {

constexpr float kWarningSeconds = 1;
constexpr double kTriggerSeconds = 0.05;
/// How long it stands after the shot.
constexpr float kRecoverySeconds = 1;
constexpr float kAimAbovePlayer = 2.25f;
constexpr float kHitRange = 1.5f;

}  // namespace

void EnemyShootProjectile::Describe(Fields& fields) {
    EnemyAttackBase::Describe(fields);
    fields("runTimeAfterAttack", runTimeAfterAttack)("dangerSign", dangerSign)("projectileToShoot", projectileToShoot);
    fields("projectileToShootParticle", projectileToShootParticle)("telegraphObj", telegraphObj);
    fields("projectileHitParticle", projectileHitParticle)("remainingRunTimeAfterAttack", remainingRunTimeAfterAttack);
    fields("projectileSpeed", projectileSpeed)("projectileInitialLifeTime", projectileInitialLifeTime);
    fields("delayBeforeShoot", delayBeforeShoot)("reloadingTime", reloadingTime);
}

// Two gates hold back the next attack: the pause and the state. By default the pause ends 1 + 2 =
// 3 seconds after the shot, and a miss is reloaded after about 1.5 + 1 = 2.5, so the pause
// decides. If the recovery wait is cut short, the pause is not set and the state alone holds.
CONode EnemyShootProjectile::GetComposite() {
    return COSequence::Create()
        ->Append<COIsGameState>(GameState::Running)
        ->Append<COIsPlayerInRange>(agent, attackRange)
        ->AppendIf([this] { return remainingRunTimeAfterAttack <= 0 && shootingState == ShootingState::Available; })
        ->Append<COStopNavmesh>(agent->GetAgent())
        ->AppendActionAsync([this](CancellationToken token) { return AimAndWarn(token); })
        ->AppendAction([this] { Run(Shoot()); })
        ->AppendWaitSeconds(kRecoverySeconds)
        ->AppendAction([this] { remainingRunTimeAfterAttack = runTimeAfterAttack; });
}

void EnemyShootProjectile::OnTerminate() {
    // From Shot on, the projectile is out and Shoot still needs the state, so an ending behaviour
    // leaves it alone.
    if (shootingState != ShootingState::Waiting && shootingState != ShootingState::Preparing) return;
    shootingState = ShootingState::Available;
    if (telegraphObj) telegraphObj->SetActive(false);
}

Task<> EnemyShootProjectile::AimAndWarn(CancellationToken token) {
    shootingState = ShootingState::Waiting;
    // Taken at the enemy's own height, which keeps the turn level. The player is not followed
    // after this, so moving away during the warning dodges the shot.
    targetPosition = Flat(PlayerController::GetAgentPosition()) + kUp * agent->GetAgentWorldY();
    co_await enemy->DOLookAt(targetPosition, delayBeforeShoot, token);
    // Going on after a cancelled turn would overwrite the Available set by OnTerminate with
    // Preparing, and the composite would then refuse to attack.
    token.ThrowIfCancelled();

    shootingState = ShootingState::Preparing;
    dangerSign->ShowDanger(kWarningSeconds, token);
    // The same distance that Fly covers, 1.5 * 8 = 12 by default, so the line shows how far the
    // shot can go.
    const float reach = projectileInitialLifeTime * projectileSpeed;
    co_await EnemyLineTelegraph::Activate({telegraphObj, reach, kWarningSeconds}, token);
    co_await Delay(kTriggerSeconds, Clock::Scaled, token);
}

Task<> EnemyShootProjectile::Shoot() {
    shootingState = ShootingState::Shot;
    targetPosition.y = PlayerController::GetPlayerGraphicPosition().y + kAimAbovePlayer;
    projectileToShoot->SetActive(true);
    Detach(*projectileToShoot);
    projectileToShoot->GetTransform().LookAt(targetPosition);
    Feedback::PlaySFX(SFXType::wizard_frog_shooting_projectile);
    projectileToShootParticle->Stop();
    projectileToShootParticle->Play();

    co_await Fly();
    // Fly returns on a hit and at the end of its life alike, so both show the impact. It has to
    // come before the reset, which moves the projectile away.
    if (projectileHitParticle) {
        ReplayAt(*projectileHitParticle, projectileToShoot->GetTransform().Position());
        Feedback::PlaySFX(SFXType::wizard_frog_shooting_projectile_hit);
    }
    ResetProjectile();

    shootingState = ShootingState::Reloading;
    co_await Delay(reloadingTime, Clock::Scaled);
    shootingState = ShootingState::Available;
}

Task<> EnemyShootProjectile::Fly() {
    for (float lifeTime = projectileInitialLifeTime; lifeTime > 0; lifeTime -= Time::FixedStep()) {
        co_await Yield(FramePoint::FixedUpdate);
        Transform& projectile = projectileToShoot->GetTransform();
        projectile.SetPosition(projectile.Position() + projectile.Forward() * (projectileSpeed * Time::FixedStep()));
        if (GetProjectilePlayerDistance() <= kHitRange) co_return HitPlayer();
    }
}

void EnemyShootProjectile::HitPlayer() {
    DamagePlayer(damage);
    const Transform& projectile = projectileToShoot->GetTransform();
    VFXManager::PlayEffectWithName("Bloodshed", projectile.Position(), projectile.Rotation());
    Feedback::Haptic(HapticPreset::HeavyImpact);
    Feedback::CameraShake(ShakeType::Hard);
}

void EnemyShootProjectile::ResetProjectile() {
    projectileToShoot->SetActive(false);
    projectileRest.PutBack(*projectileToShoot);
}

// Measured without height, because the shot is aimed 2.25 above the player: with height counted,
// even the aim point would lie outside the hit range of 1.5.
float EnemyShootProjectile::GetProjectilePlayerDistance() const {
    return FlatDistance(projectileToShoot->GetTransform().Position(), PlayerController::GetPlayerGraphicPosition());
}

}  // namespace zarv
