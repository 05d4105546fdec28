/*
 * Turns a bot's movement orders into destinations and stops for its navigation agent, and tells
 * whether an enemy is near a bot. Init comes first, because an order without a target sets Idle
 * through the shared data that Init stores.
 */
#include "game/companions/bots/bot_agent.h"

#include "engine/navigation/navigation.h"
#include "game/enemies/core/enemy.h"

namespace zarv {

void BotAgent::Init(BotLocalData& data) {
    _botLocalData = &data;
    agent->SetUpdateRotation(true);
    agent->SetSpeed(data.agentSpeed);
}

void BotAgent::MoveToTarget(Ref<Transform> target) {
    // Stop leaves the agent stopped, so a new order has to release it.
    agent->SetStopped(false);
    if (!target) return _botLocalData->State.SetValue(BotState::Idle);
    _destination = target->Position();
    agent->SetDestination(_destination);
}

bool BotAgent::MoveToPosition(Vec3 position) {
    agent->SetStopped(false);
    // Setting a path heads for its end along the agent's own route; the corners before the end are not needed.
    const std::optional<Vec3> end = Navigation::CompletePathEnd(agent->Position(), position);
    if (!end) return false;
    agent->SetDestination(*end);
    // GetDestination answers the position that was asked for, while the agent heads for the end of
    // the path.
    _destination = position;
    return true;
}

bool BotAgent::CanReach(Vec3 position) const {
    return Navigation::CanReach(agent->Position(), position);
}

void BotAgent::Stop() {
    if (!IsAgentValid()) return;
    agent->SetStopped(true);
    agent->ResetPath();
}

bool BotEnemyCatchRadius::IsEnemyNearby(const IEnemy& enemy) const {
    const Vec3 from = enemy.GetTransform().Position();
    const Vec3 to = GetTransform().Position();
    // An enemy 2 away in x and 1.5 in z is 2.5 off and so nearby, whatever its height.
    return glm::distance(Vec2(from.x, from.z), Vec2(to.x, to.z)) <= kNearbyDistance;
}

}  // namespace zarv
