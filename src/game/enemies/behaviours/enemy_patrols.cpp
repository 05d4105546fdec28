#include "game/enemies/behaviours/enemy_patrols.h"

#include "game/app/levels/level_system.h"
#include "game/composite/code/co_scene_leaves.h"

namespace zarv {

namespace {

/// Eases the agent's speed and tells whether the leg is over. Every enemy that patrols runs it in every frame: one leaf
/// where a drift and an arrival test would be two nodes to fetch and run.
class COPatrolStep final : public CONavmeshBase {
public:
    /// `held` is the agent itself where it goes only with the tree; null where only the checked reference will do.
    COPatrolStep(Ref<NavigationAgent> agent, NavigationAgent* held, Vec2 speedRange, float transitionSpeed,
                 float arrivalDistance)
        : CONavmeshBase(agent),
          held(held),
          drift(speedRange.x, speedRange.y, transitionSpeed),
          arrivalDistance(arrivalDistance) {}

private:
    int PartsToFetch(std::span<const void*> into) const override {
        if (!held) return 0;
        // The agent's first two lines, and what telling whether its object has moved reads of the object's transform:
        // from the parent that follows the transform's component part to the end of the world position.
        constexpr std::ptrdiff_t kLineBytes = 64;
        constexpr std::ptrdiff_t kTransformReadBytes = 52;
        const auto* agentStart = reinterpret_cast<const std::byte*>(held);
        const auto* transformRead = reinterpret_cast<const std::byte*>(&held->GetTransform()) + sizeof(Component);
        const std::array<const void*, 4> parts{agentStart, agentStart + kLineBytes, transformRead,
                                               transformRead + kTransformReadBytes - 1};
        const std::size_t count = std::min(parts.size(), into.size());
        std::copy_n(parts.begin(), count, into.begin());
        return static_cast<int>(count);
    }
    COResult RunAtOnce(const CancellationToken&) override {
        // Looked up once: a step ends no object, and every enemy that patrols takes one in every frame.
        NavigationAgent& navigation = held ? *held : *agent;
        navigation.SetSpeed(drift.Step());
        // Once on the mesh, the agent has caught up with its object and the mesh, and nothing moves before the
        // remaining distance is read: the arrival test of the other navigation leaves, without looking for the
        // ground twice.
        return navigation.IsOnMesh() && navigation.IsStoppedOrWithinOnMesh(arrivalDistance) ? COResult::Succeed
                                                                                            : COResult::Failed;
    }

    /// Read in every frame, where the checked reference would read one more line of memory.
    NavigationAgent* held;
    RandomDrift drift;
    float arrivalDistance;
};

}  // namespace

void EnemyPatrol::Describe(Fields& fields) {
    AgentBehaviourAI::Describe(fields);
    fields("patrolSpeedRange", patrolSpeedRange)("patrolTransitionSpeed", patrolTransitionSpeed);
}

COSequence::Chain EnemyPatrol::AppendWalk(const COSequence::Chain& sequence) {
    constexpr float kArrivalDistance = 0.35f;
    // Bound to the navigation agent itself: every enemy eases its speed in every frame, and going through the enemy's
    // agent would fetch one more object and check one more reference each time.
    const Ref<NavigationAgent> navigation = agent->GetAgent();
    return sequence
        ->Append<COPatrolStep>(navigation, HeldByTheEnemy(navigation), patrolSpeedRange, patrolTransitionSpeed,
                               kArrivalDistance)
        ->AppendActionAsync([this](CancellationToken token) { return StartLeg(token); });
}

Task<> EnemyPatrol::StartLeg(CancellationToken token) {
    const Vec3 destination = co_await agent->GetRandomDestinationAsync(token);
    agent->MoveNav(destination);
}

CONode EnemyRecklessPatrol::GetComposite() {
    return AppendWalk(COSequence::Create()->AppendWaitUntil([] { return LevelSystem::IsAllLevelLoaded(); }));
}

void BossEnemyPatrol::Describe(Fields& fields) {
    EnemyPatrol::Describe(fields);
    fields("humonoidAnimator", humonoidAnimator);
}

CONode BossEnemyPatrol::GetComposite() {
    return AppendWalk(COSequence::Create())->AppendAction([this] { humonoidAnimator->SetWalk(); });
}

}  // namespace zarv
