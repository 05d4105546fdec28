/*
 * Makes a bomb attack in two parts: a composite that can be cut short, and a run of its own,
 * RunBomb, that takes no cancellation token. The composite picks a landing point, turns the enemy
 * away from it and starts the run, which flies, counts down, explodes and regrows in that order.
 * The turn, the flight, the telegraph and the damage test share that one point. bombState holds
 * back a second throw, and isAttacked tells which part has to set it back to Idle.
 */
#include "game/enemies/behaviours/enemy_drop_bomb_on_escape.h"

#include "engine/tween/tween.h"
#include "game/app/bridges/feedback.h"
#include "game/app/services/duration_helper.h"
#include "game/composite/code/co_scene_leaves.h"
#include "game/enemies/behaviours/behaviour_nodes.h"
#include "game/enemies/core/enemy_telegraphs.h"
#include "game/player/controller/player_controller.h"

namespace zarv {

namespace {

/// The farthest from the player that a bomb lands.
constexpr float kScatter = 10;
constexpr float kTurnSeconds = 0.25f;
constexpr float kBounceHeight = 1;
constexpr int kBounces = 3;
constexpr float kFlightSeconds = 1.5f;
constexpr float kSignHeight = 1.25f;
constexpr int kInitialTickCount = 8;
constexpr double kFuseEndSeconds = 0.05;
constexpr float kRegrowSeconds = 0.25f;

}  // namespace

void EnemyDropBombOnEscape::Describe(Fields& fields) {
    EnemyAttackBase::Describe(fields);
    fields("explodeAfterSeconds", explodeAfterSeconds)("explodeRadius", explodeRadius)("hitParticle", hitParticle);
    fields("dangerSign", dangerSign)("bombToDrop", bombToDrop)("telegraphObj", telegraphObj);
    fields("bombPunchScale", bombPunchScale)("delayBeforeDropBomb", delayBeforeDropBomb);
}

void EnemyDropBombOnEscape::OnStart() {
    bombRest = RestingPlace::Of(*bombToDrop);
    telegraphRest = RestingPlace::Of(*telegraphObj);
}

// Run starts the bomb without waiting for it, so the composite ends at the throw while the bomb is
// still in the air.
CONode EnemyDropBombOnEscape::GetComposite() {
    return Preconditions()
        ->AppendIf([this] { return bombState == BombState::Idle; })
        ->AppendAction([this] { bombState = BombState::Dropping; })
        ->Append<COStopNavmesh>(agent->GetAgent())
        ->Append<COGetRandomPointAroundPlayer>(0, kScatter, [this](Vec3 point) { randomShootingPoint = point; })
        ->AppendActionAsync([this](CancellationToken token) { return TurnAway(token); })
        ->AppendWaitSeconds(delayBeforeDropBomb)
        ->AppendAction([this] { Run(RunBomb()); });
}

// An attack cut short before the throw goes back to Idle here, or the Idle test would refuse the
// next one. After the throw isAttacked is set, and RunBomb resets the state itself.
void EnemyDropBombOnEscape::OnTerminate() {
    if (!isAttacked) bombState = BombState::Idle;
}

Task<> EnemyDropBombOnEscape::TurnAway(CancellationToken token) {
    // The enemy faces the mirror image of the landing point: at x = 2, with the point at x = 5, it
    // looks toward 2 + (2 - 5) = -1.
    const Vec3 position = enemy->Position();
    return enemy->DOLookAt(position + (position - randomShootingPoint), kTurnSeconds, std::move(token));
}

Task<> EnemyDropBombOnEscape::RunBomb() {
    isAttacked = true;
    co_await Fly();
    co_await CountDown();
    Explode();
    co_await Regrow();
    bombState = BombState::Idle;
    isAttacked = false;
}

Task<> EnemyDropBombOnEscape::Fly() {
    Feedback::PlaySFX(SFXType::bomber_fish_shooting_bomb);
    Detach(*bombToDrop);
    Detach(*telegraphObj);
    telegraphObj->GetTransform().SetPose(randomShootingPoint, telegraphRest.rotation);
    co_await tween::Jump(bombToDrop->GetTransform(), randomShootingPoint, kBounceHeight, kBounces, kFlightSeconds);
    Feedback::PlaySFX(SFXType::bomber_fish_bomb_hit_ground);
}

Task<> EnemyDropBombOnEscape::CountDown() {
    bombState = BombState::Dropped;
    Detach(dangerSign->GetObject());
    dangerSign->GetTransform().SetPosition(randomShootingPoint + kUp * kSignHeight);
    dangerSign->ShowDanger(explodeAfterSeconds);
    Run(EnemyCircleTelegraph::Activate({telegraphObj, Vec3(explodeRadius), explodeAfterSeconds}));
    const auto soundAlarm = [] { Feedback::PlaySFX(SFXType::bomber_fish_alarm_before_explosion); };
    co_await DurationHelper::DOPunchScaleTimes(bombToDrop->GetTransform(), bombPunchScale, explodeAfterSeconds,
                                               kInitialTickCount, soundAlarm);
    co_await Delay(kFuseEndSeconds, Clock::Scaled);
}

void EnemyDropBombOnEscape::Explode() {
    hitParticle->GetTransform().SetLocalScale(Vec3(explodeRadius));
    ReplayAt(*hitParticle, randomShootingPoint);
    Feedback::PlaySFX(SFXType::bomber_fish_bomb_explosion);
    Feedback::CameraShake(ShakeType::Hard);
    // Height does not count. The point can lie up to 10 from the player and the default radius is
    // 3, so even a player who stands still may be out of reach.
    if (FlatDistance(randomShootingPoint, PlayerController::GetPlayerPosition()) > explodeRadius) return;
    DamagePlayer(damage);
    Feedback::Haptic(HapticPreset::HeavyImpact);
}

Task<> EnemyDropBombOnEscape::Regrow() {
    telegraphRest.PutBack(*telegraphObj);
    bombRest.PutBack(*bombToDrop);
    // The state stays Dropped until this growth ends, so a half-grown bomb cannot be thrown.
    co_await tween::Scale(bombToDrop->GetTransform(), bombRest.scale, kRegrowSeconds).From(Vec3(0));
}

}  // namespace zarv
