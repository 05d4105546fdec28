/*
 * Runs what a tentacle does while idle, chasing, attacking and eating. Each routine waits one
 * frame before it acts; idle then turns the body back, chase and attack follow the target frame by
 * frame, and eating waits for a timer. A routine leaves its state by setting the shared state
 * value, which the state handler turns into a transition, whose exit cancels the routine's token.
 */
#include "game/player/tentacles/tentacle_states.h"

#include "engine/async/settled.h"
#include "engine/async/wait.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/app/bridges/feedback.h"
#include "game/app/state/game_system.h"
#include "game/player/controller/heading.h"
#include "game/player/graphics/tentacle_graphics.h"
#include "game/player/stomach/capacity_manager.h"
#include "game/player/tentacles/tentacle_animator.h"
#include "game/player/tentacles/tentacle_controller.h"

namespace zarv {

namespace {

constexpr double kEatSeconds = 1;
constexpr float kSpecialGripWeight = 75;
constexpr float kSpecialRestWeight = 90;
constexpr float kSpecialBlendSeconds = 0.25f;

}  // namespace

void TentacleRoutineState::IdleUnlessGameRuns() {
    // The calling routine runs on to its next wait, where the cancelled token ends it.
    if (*GameSystem::currentState != GameState::Running) data.SetState(TentacleState::Idle);
}

void TentacleRoutineState::GiveUp() {
    data.ClearTarget();
    data.SetState(TentacleState::Idle);
}

void TentacleRoutineState::TurnBodyTo(Vec3 point, float speed) {
    // At a speed of 5, a frame of 0.02 seconds makes 0.1 of the turn.
    TurnToward(*data.body, Normalized(point - data.body->Position()), Time::Delta() * speed);
}

Task<> TentacleIdleState::Routine(CancellationToken token) {
    if (!co_await Waited(NextFrame(token))) co_await EndCancelled();
    data.animator->IdleState();
    rotationTween.Kill();
    rotationTween = tween::RotateLocal(data.body, data.initialRotation, data.configs->idleRotationTweenDuration);
}

void TentacleIdleState::OnExit() {
    // The tween is not given the routine's token, so it is ended here. Left running, it would turn
    // the body back against the chase.
    rotationTween.Kill();
    TentacleRoutineState::OnExit();
}

Task<> TentacleChaseState::Routine(CancellationToken token) {
    if (!co_await Waited(NextFrame(token))) co_await EndCancelled();
    data.animator->ChaseState();
    while (true) {
        IdleUnlessGameRuns();
        const Ref<Transform> point = data.TargetPoint();
        // Without a living target the routine just ends; the claim on a destroyed one is left for
        // the detector to clear.
        if (!point) co_return;
        if (IsOutOfRange(point->Position())) {
            GiveUp();
            co_return;
        }
        // The body aims at the search height over the prey's place, while an attack aims at the
        // prey's point itself.
        TurnBodyTo(Flat(point->Position()) + kUp * TentacleLocalData::PlayerOffset(), data.configs->chaseRotationSpeed);
        if (!co_await Waited(NextFrame(token))) co_await EndCancelled();
    }
}

bool TentacleChaseState::IsOutOfRange(Vec3 point) const {
    return FlatDistance(data.chaseRadarPoint->Position(), point) > data.configs->chaseRadius ||
           FlatDistance(data.detectorRadarPoint->Position(), point) > data.detectorRadius;
}

void TentacleAttackState::OnEnter() {
    TentacleRoutineState::OnEnter();
    CloseSpecialGraphic();
    Feedback::Haptic(HapticPreset::LightImpact);
}

void TentacleAttackState::OnExit() {
    TentacleRoutineState::OnExit();
    BlendSpecialGraphic(kSpecialRestWeight);
}

Task<> TentacleAttackState::Routine(CancellationToken token) {
    if (!co_await Waited(NextFrame(token))) co_await EndCancelled();
    data.animator->AttackState();
    // The target is handed the controller, through whose feedback methods the attack can end.
    if (data.currentTarget) data.currentTarget->Active(*data.controller);
    while (true) {
        IdleUnlessGameRuns();
        const Ref<Transform> point = data.TargetPoint();
        if (!point) co_return;
        TurnBodyTo(point->Position(), data.configs->attackRotationSpeed);
        if (!co_await Waited(NextFrame(token))) co_await EndCancelled();
        data.animator->AttackState();
        // After giving up, the next pass finds no target point and ends the routine.
        if (data.currentTarget && !CapacityManager::HasEnoughCapacity(data.currentTarget->GetCapacity())) GiveUp();
    }
}

void TentacleAttackState::CloseSpecialGraphic() {
    const TentacleType type = data.currentTarget ? data.currentTarget->GetTentacleType() : TentacleType::None;
    if (type == TentacleType::None || !data.controller->Holds(type)) return;
    const auto& graphics = data.tentacleGraphics->tentacleSpecialGraphics;
    const auto graphic = std::ranges::find(graphics, type, &TentacleSpecialGraphic::tentacleType);
    if (graphic == graphics.end()) return;
    specialRenderer = graphic->tentacleTypeObj;
    BlendSpecialGraphic(kSpecialGripWeight);
}

void TentacleAttackState::BlendSpecialGraphic(float weight) {
    MeshRenderer* renderer = specialRenderer.Get();
    if (!renderer) return;
    // Starting from the present weight keeps an attack that is cut short from jumping: left at 80,
    // the shape goes from there to 90.
    tween::Value(renderer, renderer->BlendShapeWeight(0), weight, kSpecialBlendSeconds, [renderer](float value) {
        renderer->SetBlendShapeWeight(0, value);
    }).Ease(Ease::Linear);
}

Task<> TentacleEatState::Routine(CancellationToken token) {
    if (!co_await Waited(NextFrame(token))) co_await EndCancelled();
    // The detector rests while the tentacle eats, so this timer is what brings it back to idle.
    // The wait follows the scaled clock and stretches when game time slows.
    if (!co_await Waited(Delay(kEatSeconds, Clock::Scaled, token))) co_await EndCancelled();
    GiveUp();
}

}  // namespace zarv
