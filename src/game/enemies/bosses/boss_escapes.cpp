/*
 * Steers a follower around a moving target and places enemies once at their start. On each pass
 * EnemyFollow checks its target, sets a speed, then runs UpdateGoal before Move, because Move
 * reads targetPosition without testing it. The other classes act only in OnStart, on the first
 * member of a kind's area or on the arena's spawn point.
 */
#include "game/enemies/bosses/boss_escapes.h"

#include "engine/core/random.h"
#include "game/enemies/bosses/crab_boss_controller.h"
#include "game/enemies/bosses/enemy_spawner_collection.h"

namespace zarv {

namespace {

/// The first member of the area of that kind; null when there is no such area or it is empty.
IEnemy* FirstOfKind(EnemyType type) {
    const SpawnerSystem* area = EnemySpawnerCollection::GetSpawnerSystemByEnemyName(type);
    if (!area) return nullptr;
    const std::vector<Ref<IEnemy>> members = area->enemyContainer.GetActiveEnemies();
    return members.empty() ? nullptr : members.front().Get();
}

}  // namespace

void EnemyFollow::Describe(Fields& fields) {
    AgentBehaviourAI::Describe(fields);
    fields("target", target)("stopDistance", stopDistance)("offset", offset)("stopMaxDistance", stopMaxDistance);
    fields("followSpeedRange", followSpeedRange)("followTransitionSpeed", followTransitionSpeed);
}

CONode EnemyFollow::GetComposite() {
    const auto setSpeed = [this](float speed) { agent->SetAgentSpeed(speed); };
    return COSequence::Create()
        ->AppendIf([this] { return static_cast<bool>(target); })
        ->Append<COFloatLerpRandom>(followSpeedRange.x, followSpeedRange.y, followTransitionSpeed, setSpeed)
        ->AppendAction([this] { UpdateGoal(); })
        ->AppendAction([this] { Move(); });
}

Vec3 EnemyFollow::CalculateTargetPosition() const {
    const Vec2 inCircle = Random::InsideUnitCircle();
    // Each axis is a random reach times a circle coordinate between -1 and 1. An offset of {2, 4}
    // keeps the point within 4 on each axis but sets no least distance; {0, 0} gives the target's
    // own position.
    const float across = Random::Range(offset.x, offset.y);
    const float along = Random::Range(offset.x, offset.y);
    return target->Position() + Vec3(across * inCircle.x, 0, along * inCircle.y);
}

void EnemyFollow::UpdateGoal() {
    if (targetPosition && glm::distance(*targetPosition, target->Position()) <= stopMaxDistance) return;
    targetPosition = CalculateTargetPosition();
}

void EnemyFollow::Move() {
    const Vec3 goal = *targetPosition;
    // A goal closer than stopDistance to the last one counts as the same trip, so no new path is
    // asked for.
    if (hasMoved && glm::distance(goal, lastTargetPosition) < stopDistance) {
        if (glm::distance(agent->GetAgentPosition(), goal) < stopDistance) {
            agent->Stop();
            // Lets the next pass get beyond this branch and set off for the new goal.
            hasMoved = false;
            targetPosition = CalculateTargetPosition();
            lastTargetPosition = goal;
        }
        return;
    }
    if (agent->MoveNav(goal)) {
        lastTargetPosition = goal;
        hasMoved = true;
    } else {
        // Dropping a goal the agent could not take makes the next UpdateGoal pick another.
        targetPosition.reset();
    }
}

void EnemyFollowTarget::OnStart() {
    if (IEnemy* first = FirstOfKind(targetEnemy)) enemyFollow->SetTarget(first->GetTransform());
}

void EnemyTeleportTarget::OnStart() {
    target = FirstOfKind(targetEnemy);
    enemyController->ReportLeavingArea();
    if (target) enemyController->GetTransform().SetPosition(CalculateTargetPosition());
}

void EnemyTeleportTransform::OnStart() {
    const CrabBossController* arena = FindInScenes<CrabBossController>();
    if (!arena) return;
    target = arena->GetBossSpawnPoint();
    if (target) enemyController->GetTransform().SetPosition(CalculateTargetPosition());
}

}  // namespace zarv
