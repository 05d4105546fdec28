/*
 * Runs a minion's life as one chain of tasks: placing, popping in, chasing, exploding. One token,
 * renewed by `SpawnPreparation` and cancelled on disabling, covers the chain, and `isAlive` makes
 * sure that each life ends in at most one explosion. The configs must be set before the life
 * starts, because its steps read them.
 */
#include "game/enemies/spawning/kamikaze/enemy_kamikaze.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/object_pool.h"
#include "game/app/bridges/feedback.h"
#include "game/app/events/player_events.h"
#include "game/app/events/r_event_handler.h"
#include "game/economy/effects/vfx_manager.h"
#include "game/framework/extensions/tween_extensions.h"
#include "game/player/controller/player_controller.h"

namespace zarv {

namespace {

constexpr float kLookAtDuration = 0.1f;
constexpr float kSecondsBeforePopIn = 0.25f;
constexpr float kPopInScale = 1.1f;
constexpr float kPopInSeconds = 0.25f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kInitialSpeed = 0.1f;

}  // namespace

void EnemyKamikaze::OnCreate() {
    // Added once per copy and not per life, so a minion waiting in the pool hears it too; `Kill`
    // then returns at once.
    EventManager::Player::OnPlayerDead.Add(this, &EnemyKamikaze::Kill);
}

void EnemyKamikaze::SpawnPreparation() {
    const CancellationToken token = life.Renew();
    isAlive = true;
    target = PlayerController::GetPlayerGraphicTransform();
    Run(AsyncSpawn(token));
}

Task<> EnemyKamikaze::AsyncSpawn(CancellationToken token) {
    try {
        co_await SetPositionWithNavMesh(token);
        co_await Appear(token);
        co_await AsyncAttack(token);
    } catch (const Cancelled&) {
        Kill();
    }
}

Task<> EnemyKamikaze::SetPositionWithNavMesh(CancellationToken token) {
    co_await NextFrame(token);
    // The point is relative to the parent, on a flat disc: with a `spawnRadius` of 4 it is at most
    // 4 away.
    GetTransform().SetLocalPosition(Flat(Random::InsideUnitSphere()) * configs->spawnRadius);
    VFXManager::PlayEffectWithName("BubbleBlast", GetTransform().Position(), kNoRotation);
}

Task<> EnemyKamikaze::Appear(CancellationToken token) {
    if (target) co_await tween::LookAt(GetTransform(), target->Position(), kLookAtDuration).Wait(token);
    co_await Delay(kSecondsBeforePopIn, Clock::Scaled, token);
    co_await DoScalePunchFromZero(graphic, kPopInScale, kPopInSeconds, kSettleSeconds);
    // The pop-in takes no token, so a cancellation during it is noticed only here, before the
    // chase can begin.
    token.ThrowIfCancelled();
}

Task<> EnemyKamikaze::AsyncAttack(CancellationToken token) {
    agent->SetEnabled(true);
    // Speed and destination are set only once the enabled agent has found the mesh.
    co_await Until([this] { return IsAgentValid(); }, token);

    const double startTime = Time::Now();
    while (target) {
        if (!IsAgentValid()) co_return;
        const auto seconds = static_cast<float>(Time::Now() - startTime);
        // With the default 30 seconds and a top speed of 350, 15 seconds give a progress of 0.5
        // and a speed of about 175. An `accelerationTime` of 0 goes straight to 1, without a
        // division.
        const float progress = seconds < configs->accelerationTime ? seconds / configs->accelerationTime : 1;
        agent->SetSpeed(std::lerp(kInitialSpeed, configs->maxSpeed, progress));
        agent->SetDestination(target->Position());
        co_await NextFrame(token);
        if (IsReachedDestination()) break;
    }
    Kill();
}

bool EnemyKamikaze::IsReachedDestination() const {
    return IsAgentValid() && agent->RemainingDistance() <= agent->StoppingDistance();
}

void EnemyKamikaze::Kill() {
    // The flag falls before anything else, so a call that comes back here through the damage event
    // or the cancelled task does nothing.
    if (!std::exchange(isAlive, false)) return;
    agent->SetEnabled(false);
    if (graphic) {
        // A pop-in still running would otherwise write its own scale over the zero.
        tween::Kill(graphic.Get());
        graphic->SetLocalScale(Vec3(0));
    }
    Feedback::PlaySFX(SFXType::gorvanth_minion_explosion);
    REventHandler::PlayerActions::OnDamagePlayer.Invoke(configs->damage, configs->enemyType, false);
    if (target) VFXManager::PlayEffectWithName("Hit", target->Position() + kUp, kNoRotation);
    // Comes last, since the lines above still need this life's target and configs.
    ObjectPool::Despawn(GetObject());
}

}  // namespace zarv
