#include "game/enemies/behaviours/enemy_patrols.h"

#include "game/app/levels/level_system.h"
#include "game/composite/code/co_scene_leaves.h"

namespace zarv {

void EnemyPatrol::Describe(Fields& fields) {
    AgentBehaviourAI::Describe(fields);
    fields("patrolSpeedRange", patrolSpeedRange)("patrolTransitionSpeed", patrolTransitionSpeed);
}

COSequence::Chain EnemyPatrol::AppendWalk(const COSequence::Chain& sequence) {
    constexpr float kArrivalDistance = 0.35f;
    // Bound to the navigation agent itself, as the arrival test is: every enemy eases its speed in every frame, and
    // going through the enemy's agent would fetch one more object and check one more reference each time.
    const auto setSpeed = [navigation = agent->GetAgent()](float speed) { navigation->SetSpeed(speed); };
    return sequence->Append<COFloatLerpRandom>(patrolSpeedRange.x, patrolSpeedRange.y, patrolTransitionSpeed, setSpeed)
        ->Append<CONavRemainDistanceLessThan>(agent->GetAgent(), kArrivalDistance)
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
