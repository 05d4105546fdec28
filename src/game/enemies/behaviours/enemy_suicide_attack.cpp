/*
 * Lights a fuse on the enemy, chases the player while it burns, and ends with a blast that returns
 * the enemy to its pool. isAttacked links the two halves: CountDown sets it, and later passes of
 * the tree then take the chase branch. The countdown runs beside the tree but carries its token,
 * so a cancelled attack need not reach the blast.
 */
#include "game/enemies/behaviours/enemy_suicide_attack.h"

#include "engine/tween/tween.h"
#include "game/app/bridges/feedback.h"
#include "game/app/services/duration_helper.h"
#include "game/economy/effects/vfx_manager.h"
#include "game/enemies/behaviours/behaviour_nodes.h"
#include "game/enemies/core/enemy_telegraphs.h"
#include "game/player/controller/player_controller.h"

namespace zarv {

namespace {

constexpr int kInitialTickCount = 8;
constexpr double kArmingSeconds = 0.25;
constexpr double kFuseEndSeconds = 0.05;

}  // namespace

void EnemySuicideAttack::Describe(Fields& fields) {
    EnemyAttackBase::Describe(fields);
    speeds.Describe(fields);
    fields("explodeRadius", explodeRadius)("explodeDamage", explodeDamage)("explodeAfterSec", explodeAfterSec);
    fields("telegraphObj", telegraphObj)("dangerSign", dangerSign);
    fields("punchScaleContainer", punchScaleContainer)("targetPunchScale", targetPunchScale);
}

// The chase comes first in the selector and fails at once while no fuse is lit, which lets the
// arming branch have its turn. Once lit, the chase succeeds and keeps a second countdown from
// starting.
CONode EnemySuicideAttack::GetComposite() {
    const auto chase = COSequence::Create()
                           ->AppendIf([this] { return isAttacked; })
                           ->Append<COIsGameState>(GameState::Running)
                           ->AppendAction([this] { Chase(); });
    const auto arm = Preconditions()->AppendAction([this](CancellationToken token) { Run(CountDown(token)); });
    return COSelector::Create()->Append(chase)->Append(arm);
}

void EnemySuicideAttack::OnTerminate() {
    isAttacked = false;
    if (telegraphObj) telegraphObj->SetActive(false);
}

Task<> EnemySuicideAttack::CountDown(CancellationToken token) {
    isAttacked = true;
    co_await Delay(kArmingSeconds, Clock::Scaled, token);
    dangerSign->ShowDanger(explodeAfterSec, token);
    // Not awaited, so that the circle and the pulses below run side by side over the same
    // explodeAfterSec.
    Run(EnemyCircleTelegraph::Activate({telegraphObj, Vec3(explodeRadius), explodeAfterSec}, token));
    // The pulses run to their end, so that the body is left at its own size; a dead fish's are silent.
    const auto soundAlarm = [token] {
        if (!token.IsCancelled()) Feedback::PlaySFX(SFXType::suicide_fish_alarm_before_explosion);
    };
    co_await DurationHelper::DOPunchScaleTimes(punchScaleContainer, targetPunchScale, explodeAfterSec,
                                               kInitialTickCount, soundAlarm);
    // The pulses take no token, so this is the last point where a cancellation during them can
    // stop the countdown before Explode.
    co_await Delay(kFuseEndSeconds, Clock::Scaled, token);
    Explode();
}

void EnemySuicideAttack::Chase() {
    speeds.Ease(*agent, GetPlayerDistance());
    agent->MoveNav(PlayerController::GetPlayerGraphicPosition());
}

void EnemySuicideAttack::Explode() {
    VFXManager::PlayEffectWithName("BombSuicideExplosion", enemy->Position(), enemy->GetTransform().Rotation());
    Feedback::PlaySFX(SFXType::suicide_fish_explosion);
    Feedback::CameraShake(ShakeType::Hard);
    if (GetPlayerDistance() <= explodeRadius) {
        Feedback::Haptic(HapticPreset::HeavyImpact);
        DamagePlayer(explodeDamage);
    }
    // Cleared before the enemy goes back to the pool: if it came out with the flag set, it would
    // chase without a fuse. The return comes last because the steps above still use the enemy's
    // position.
    isAttacked = false;
    enemy->GetLocalData().ReturnToPool();
}

}  // namespace zarv
