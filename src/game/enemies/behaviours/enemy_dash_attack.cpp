/*
 * Runs a charge in two awaited stages: Prepare turns to the player and shows the warnings, then
 * Rush steps back, pulses, charges and pulses again. Damage is not part of that sequence: OnUpdate
 * watches the distance while isDashing is set, and hasDashed limits it to one hit. Rush clears
 * both flags at its end, and OnTerminate does so when the enemy is switched off midway.
 */
#include "game/enemies/behaviours/enemy_dash_attack.h"

#include "engine/navigation/navigation.h"
#include "game/app/bridges/feedback.h"
#include "game/composite/code/co_scene_leaves.h"
#include "game/player/controller/player_controller.h"

namespace zarv {

namespace {

constexpr float kHitRange = 3;
/// How far beyond the player the charge ends.
constexpr float kOvershoot = 4;
constexpr float kBackStepSeconds = 0.125f;
constexpr float kOpeningPulseSeconds = 0.25f;
constexpr float kClosingPulseSeconds = 0.5f;
constexpr Vec3 kPulse{0.2f};

}  // namespace

void EnemyDashAttack::Describe(Fields& fields) {
    EnemyAttackBase::Describe(fields);
    fields("dangerSign", dangerSign)("telegraphObj", telegraphObj)("dashMoveDuration", dashMoveDuration);
    fields("lookAtDuration", lookAtDuration)("lineDuration", lineDuration)("lineLength", lineLength);
}

CONode EnemyDashAttack::GetComposite() {
    // Path following is stopped first, since the later steps move the agent directly with DOMove.
    return Preconditions()
        ->Append<COStopNavmesh>(agent->GetAgent())
        ->AppendActionAsync([this](CancellationToken token) { return Prepare(token); })
        ->AppendActionAsync([this](CancellationToken token) { return Rush(token); });
}

void EnemyDashAttack::OnUpdate() {
    // isDashing covers the whole of Rush, so a player within 3 can be hit during the back step and
    // the pulses as well as during the charge itself.
    if (!isDashing || hasDashed || GetPlayerDistance() > kHitRange) return;
    hasDashed = true;
    DamagePlayer(damage);
    Feedback::CameraShake(ShakeType::Hard);
    Feedback::Haptic(HapticPreset::HeavyImpact);
}

// A cancelled Rush does not reach its last lines. Without this reset, isDashing would stay set and
// OnUpdate could hurt the player with no charge under way.
void EnemyDashAttack::OnTerminate() {
    isDashing = false;
    hasDashed = false;
    telegraph.PutAway();
}

Task<> EnemyDashAttack::Prepare(CancellationToken token) {
    co_await enemy->DOLookAt(PlayerController::GetPlayerGraphicPosition(), lookAtDuration, token);
    token.ThrowIfCancelled();
    // The sign is not awaited, so it shows alongside the warning line. Without a telegraphObj
    // there is nothing to wait for, and Rush follows at once.
    dangerSign->ShowDanger(lineDuration, token);
    if (telegraphObj) co_await telegraph.Activate({telegraphObj, lineLength, lineDuration}, token);
}

Task<> EnemyDashAttack::Rush(CancellationToken token) {
    isDashing = true;
    const Vec3 start = enemy->Position();
    const Vec3 forward = enemy->Forward();
    // With the player 6 away the length is 10. It is measured from where the enemy stands before
    // the back step, and the aim is fixed here, so a player who moves later can dodge.
    const float length = glm::distance(start, PlayerController::GetPlayerGraphicPosition()) + kOvershoot;
    // A charge that ended inside a reef would strand the enemy there.
    const Vec3 end = Navigation::SamplePosition(start + forward * length, length).value_or(start);

    co_await agent->DOMove(start - forward, kBackStepSeconds, Ease::InSine, token);
    co_await Pulse(kOpeningPulseSeconds, token);
    Feedback::PlaySFX(SFXType::sword_fish_dash_whoosh);
    co_await agent->DOMove(end, dashMoveDuration, Ease::Linear, token);
    co_await Pulse(kClosingPulseSeconds, token);

    isDashing = false;
    hasDashed = false;
    // The rest begins only after a completed charge. The flag is set before the sequence ends, so
    // the next pass already fails in Preconditions.
    isAttacked = true;
    Run(ResetAttackState(waitAfterDamage));
}

Task<> EnemyDashAttack::Pulse(float seconds, CancellationToken token) {
    constexpr int kVibrato = 1;
    // Checking before and after the pulse covers the moves around it too: a cancelled back step
    // starts no pulse, and a cancelled pulse lets no sound or charge follow.
    token.ThrowIfCancelled();
    co_await enemy->DOPunchScale(kPulse, seconds, kVibrato, token);
    token.ThrowIfCancelled();
}

}  // namespace zarv
