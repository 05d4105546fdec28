/*
 * Wraps the navigation agent so that targets are first snapped to ground near the agent's own
 * level. Initialise supplies the spawner whose area random destinations come from.
 */
#include "game/enemies/core/enemy_agent.h"

#include "engine/async/wait.h"
#include "engine/navigation/navigation.h"
#include "engine/tween/tween.h"

namespace zarv {

void EnemyAgent::Initialise(Ref<ISpawner> home) {
    spawner = home;
    agent->SetUpdateRotation(true);
}

bool EnemyAgent::MoveNav(Vec3 destination) {
    if (!IsAgentValid()) return false;
    const std::optional<Vec3> ground = GroundAt(destination);
    if (!ground) return false;
    agent->SetDestination(*ground);
    // Undoes an earlier Stop, which leaves the agent halted.
    agent->SetStopped(false);
    return true;
}

Task<> EnemyAgent::DOMove(Vec3 destination, float seconds, Ease ease, CancellationToken token) {
    return tween::Move(agent->GetTransform(), destination, seconds).Ease(ease).Wait(std::move(token));
}

void EnemyAgent::Stop() {
    // Off the mesh there is no path to clear, so the call does nothing.
    if (!agent->IsOnMesh()) return;
    agent->SetStopped(true);
    agent->ResetPath();
}

Task<Vec3> EnemyAgent::GetRandomDestinationAsync(CancellationToken token) {
    while (spawner) {
        const std::optional<Vec3> ground = GroundAt(spawner->GetRandomPosition());
        // Waits a frame after a successful sample too, so a destination arrives one frame later at
        // the earliest.
        co_await NextFrame(token);
        if (ground) co_return *ground;
    }
    co_return GetAgentPosition();
}

std::optional<Vec3> EnemyAgent::GroundAt(Vec3 point) const {
    constexpr float kSearchRadius = 1;
    // The point's own height is ignored: an agent at height -5 with a base offset of -2 searches
    // around -3.
    return Navigation::SamplePosition({point.x, GetAgentWorldY(), point.z}, kSearchRadius);
}

}  // namespace zarv
