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

/// Holds what the leaf reads of its escape in every frame, kept up to date by the escape.
class EnemyEscapeBase::SpeedLeafBase : public COAtOnce {
public:
    explicit SpeedLeafBase(const EnemyEscapeBase& escape)
        : reads{escape.lastDamageTakenTime, escape.isOwnRunRange, escape.runRange} {}

    void Released(double at) { reads.lastDamageTakenTime = at; }

protected:
    SpeedReads reads;
};

void EnemyEscapeBase::OnCreate() {
    enemy->OnStopTakingDamage.Add(this, [this] {
        lastDamageTakenTime = Time::Now();
        if (const std::shared_ptr<SpeedLeafBase> leaf = speedLeaf.lock()) leaf->Released(lastDamageTakenTime);
    });
}

void EnemyEscapeBase::OnStart() {
    remoteEscapeSpeed = RemoteManager::GetEnemyEscapeSpeed();
}

/// Bolts in the second after a release, or else drifts while the enemy struggles.
template <class Test>
class EnemyEscapeBase::SpeedLeaf final : public SpeedLeafBase {
public:
    SpeedLeaf(EnemyEscapeBase& escape, Test isStruggling)
        : SpeedLeafBase(escape),
          escape(escape),
          isStruggling(std::move(isStruggling)),
          heldEnemy(escape.HeldByTheEnemy(escape.enemy)),
          struggle(escape.escapeSpeedRange.x, escape.escapeSpeedRange.y, escape.escapeTransitionDuration),
          navigation(escape.agent ? escape.agent->GetAgent() : nullptr),
          heldNavigation(escape.HeldByTheEnemy(navigation)) {}

private:
    int PartsToFetch(std::span<const void*> into) const override {
        int count = 0;
        for (const void* part :
             {heldEnemy ? heldEnemy->UnderAttackPart() : nullptr, static_cast<const void*>(heldNavigation)}) {
            if (part && count < std::ssize(into)) into[count++] = part;
        }
        return count;
    }
    COResult RunAtOnce(const CancellationToken&) override {
        if (IsBolting(reads)) {
            escape.Bolt();
            return COResult::Succeed;
        }
        // The checked references only for parts held elsewhere: they throw as they did when their target is gone.
        const BaseEnemyController& enemy = heldEnemy ? *heldEnemy : *escape.enemy;
        if (!isStruggling(enemy, navigation, reads)) return COResult::Failed;
        // Set on the navigation agent itself, as a patrol's speed is. An escape without an agent fails here.
        (heldNavigation ? *heldNavigation : *navigation).SetSpeed(struggle.Step());
        return COResult::Succeed;
    }

    /// The tree lives and ends with the enemy's behaviours, this escape among them.
    EnemyEscapeBase& escape;
    Test isStruggling;
    // Every enemy's leaf asks both parts in every frame, and a checked reference reads one more line of memory for
    // each. What is read in every frame comes first, the checked reference to the agent last.
    const BaseEnemyController* heldEnemy;
    RandomDrift struggle;
    Ref<NavigationAgent> navigation;
    NavigationAgent* heldNavigation;
};

template <class Test>
CONode EnemyEscapeBase::SpeedChoice(Test isStruggling) {
    auto leaf = MakeNode<SpeedLeaf<Test>>(*this, std::move(isStruggling));
    speedLeaf = leaf;
    return leaf;
}

bool EnemyEscapeBase::IsBolting(const SpeedReads& reads) {
    return Time::Now() - reads.lastDamageTakenTime <= kBoltSeconds;
}

void EnemyEscapeBase::Bolt() {
    agent->SetAgentSpeed(escapeSpeedRange.y + (useSpecialEscapeSpeed ? specialEscapeSpeedAmount : remoteEscapeSpeed));
}

CONode EnemyEscapeBase::BubbleBurst() const {
    if (!bubbleContainer) return COSequence::Create();
    return MakeNode<COPlayVFX>("BubbleBlast", bubbleContainer, Vec3(escapeParticleScale));
}

Vec3 EnemyEscapeBase::GetPlayerDirection() const {
    return agent->GetAgentPosition() - PlayerController::GetPlayerPosition();
}

float EnemyEscapeBase::GetPlayerDistance(const Ref<NavigationAgent>& navigation) {
    return glm::length(navigation->Position() - PlayerController::GetPlayerPosition());
}

CONode EnemyRunEscape::GetComposite() {
    const auto isStruggling = [](const BaseEnemyController& held, const Ref<NavigationAgent>& navigation,
                                 const SpeedReads& reads) {
        return held.IsUnderAttack() || (reads.isOwnRunRange && GetPlayerDistance(navigation) <= reads.runRange);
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
        ->Append(SpeedChoice(
            [](const BaseEnemyController& held, const Ref<NavigationAgent>& navigation, const SpeedReads& reads) {
                return held.IsUnderAttack() && GetPlayerDistance(navigation) <= reads.runRange;
            }))
        ->AppendIf([this] { return HasArrived(); })
        ->AppendAction([this] { movePosition = agent->GetRandomDestination(); })
        ->Append(BubbleBurst())
        ->AppendAction([this] { agent->MoveNav(*movePosition); });
}

bool EnemyRecklessEscape::HasArrived() const {
    return !movePosition || glm::distance(*movePosition, enemy->Position()) <= kArrivalDistance;
}

}  // namespace zarv
