#pragma once

#include "engine/async/cancellation.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/tween/ease.h"
#include "game/enemies/spawning/spawner_contract.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The navigation agent, as an enemy's states and behaviours use it.
class EnemyAgent : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("agent", agent); }

    void Initialise(Ref<ISpawner> home);
    void SetEnable(bool enable) { agent->SetEnabled(enable); }
    bool IsAgentValid() const { return agent && agent->IsActiveAndEnabled() && agent->IsOnMesh(); }

    /// Sets off for the ground at that point, whatever its height. False when there is none close by.
    bool MoveNav(Vec3 destination);
    /// Slides there in a straight line, without navigating.
    Task<> DOMove(Vec3 destination, float seconds, Ease ease, CancellationToken token);
    void Stop();

    void SetAgentSpeed(float speed) { agent->SetSpeed(speed); }
    float GetAgentSpeed() const { return agent->Speed(); }
    Ref<NavigationAgent> GetAgent() const { return agent; }
    Vec3 GetAgentPosition() const { return agent->Position(); }
    Vec3 GetDestinationPoint() const { return agent->Destination(); }
    float GetAgentHeight() const { return std::abs(agent->BaseOffset()); }
    /// The height of the ground that it swims over.
    float GetAgentWorldY() const { return GetAgentPosition().y + GetAgentHeight(); }

    /// A point of its spawner's area; where it is, when it has no spawner.
    Vec3 GetRandomDestination() const { return spawner ? spawner->GetRandomPosition() : GetAgentPosition(); }
    /// The same, but on the ground: it tries one point a frame until it finds one.
    Task<Vec3> GetRandomDestinationAsync(CancellationToken token = {});

private:
    std::optional<Vec3> GroundAt(Vec3 point) const;

    Ref<NavigationAgent> agent;
    Ref<ISpawner> spawner;
};

}  // namespace zarv
