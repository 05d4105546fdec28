#include "game/enemies/behaviours/enemy_escapes.h"

#include "engine/core/random.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/nodes/co_play_vfx.h"
#include "game/player/controller/player_controller.h"

namespace zarv {

namespace {

constexpr double kBoltSeconds = 1;
/// A fleeing enemy stops hopping this many run ranges from the player.
constexpr float kSafeRanges = 1.65f;
constexpr float kHopLength = 5;
constexpr float kHopJitter = 0.5f;
constexpr double kHopInterval = 0.25;
constexpr float kArrivalDistance = 0.35f;

}  // namespace

void EnemyEscapeBase::Describe(Fields& fields) {
    fields("isOwnRunRange", isOwnRunRange)("runRange", runRange)("agent", agent)("enemy", enemy);
    fields("escapeSpeedRange", escapeSpeedRange)("escapeTransitionDuration", escapeTransitionDuration);
    fields("useSpecialEscapeSpeed", useSpecialEscapeSpeed)("specialEscapeSpeedAmount", specialEscapeSpeedAmount);
    fields("escapeParticleScale", escapeParticleScale)("bubbleContainer", bubbleContainer);
}

void EnemyEscapeBase::OnCreate() {
    enemy->OnStopTakingDamage.Add(this, [this] { lastDamageTakenTime = Time::Now(); });
}

void EnemyEscapeBase::OnStart() {
    remoteEscapeSpeed = RemoteManager::GetEnemyEscapeSpeed();
}

CONode EnemyEscapeBase::SpeedChoice(std::function<bool()> isStruggling) {
    const auto isBolting = [this] { return Time::Now() - lastDamageTakenTime <= kBoltSeconds; };
    const auto bolt = [this] {
        agent->SetAgentSpeed(escapeSpeedRange.y +
                             (useSpecialEscapeSpeed ? specialEscapeSpeedAmount : remoteEscapeSpeed));
    };
    // Bound to the navigation agent itself, as a patrol's speed is. An escape without an agent fails when it comes to
    // set the speed, as it did when it went through the agent.
    const auto setSpeed = [navigation = agent ? agent->GetAgent() : nullptr](float speed) {
        navigation->SetSpeed(speed);
    };
    const auto struggle =
        MakeNode<COFloatLerpRandom>(escapeSpeedRange.x, escapeSpeedRange.y, escapeTransitionDuration, setSpeed);
    return COSelector::Create()
        ->Append(COSequence::Create()->AppendIf(isBolting)->AppendAction(bolt))
        ->Append(COSequence::Create()->AppendIf(std::move(isStruggling))->Append(struggle));
}

CONode EnemyEscapeBase::BubbleBurst() const {
    if (!bubbleContainer) return COSequence::Create();
    return MakeNode<COPlayVFX>("BubbleBlast", bubbleContainer, Vec3(escapeParticleScale));
}

Vec3 EnemyEscapeBase::GetPlayerDirection() const {
    return agent->GetAgentPosition() - PlayerController::GetPlayerPosition();
}

CONode EnemyRunEscape::GetComposite() {
    const auto isStruggling = [this] {
        return enemy->IsUnderAttack() || (isOwnRunRange && GetPlayerDistance() <= runRange);
    };
    const auto flee = COSequence::Create()
                          ->AppendIf([this] { return !isOwnRunRange || GetPlayerDistance() <= runRange * kSafeRanges; })
                          ->AppendAction([this] { enemy->ReportLeavingArea(); })
                          ->AppendIf([this] { return Time::Now() >= nextHopTime; })
                          ->AppendAction([this] { Hop(); })
                          ->Append(BubbleBurst());
    return COSequence::Create()->Append(SpeedChoice(isStruggling))->Append(flee->ReturnSuccess());
}

void EnemyRunEscape::Hop() {
    const Vec3 jitter{Random::Range(-kHopJitter, kHopJitter), 0, Random::Range(-kHopJitter, kHopJitter)};
    agent->MoveNav(agent->GetAgentPosition() + Normalized(GetPlayerDirection()) * kHopLength + jitter);
    nextHopTime = Time::Now() + kHopInterval;
}

CONode EnemyRecklessEscape::GetComposite() {
    return COSequence::Create()
        ->Append(SpeedChoice([this] { return enemy->IsUnderAttack() && GetPlayerDistance() <= runRange; }))
        ->AppendIf([this] { return HasArrived(); })
        ->AppendAction([this] { movePosition = agent->GetRandomDestination(); })
        ->Append(BubbleBurst())
        ->AppendAction([this] { agent->MoveNav(*movePosition); });
}

bool EnemyRecklessEscape::HasArrived() const {
    return !movePosition || glm::distance(*movePosition, enemy->Position()) <= kArrivalDistance;
}

}  // namespace zarv
