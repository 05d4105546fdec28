#pragma once

#include "engine/navigation/navigation_agent.h"
#include "game/enemies/spawning/kamikaze/enemy_kamikaze_configs.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// A minion that pops up near its spawner, swims after the player ever faster, and explodes. It cannot be caught.
class EnemyKamikaze : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("agent", agent)("graphic", graphic); }
    void OnCreate() override;
    void OnDisable() override { life.Cancel(); }

    void SetConfigs(Asset<EnemyKamikazeConfigs> newConfigs) { configs = std::move(newConfigs); }
    /// Starts its life.
    void SpawnPreparation();
    /// Explodes, hurts the player and returns to the pool. Only a live minion does.
    void Kill();

    /// The creature, at the start of each life.
    Ref<Transform> target;

private:
    Task<> AsyncSpawn(CancellationToken token);
    Task<> SetPositionWithNavMesh(CancellationToken token);
    Task<> Appear(CancellationToken token);
    Task<> AsyncAttack(CancellationToken token);
    bool IsAgentValid() const { return agent && agent->IsOnMesh(); }
    bool IsReachedDestination() const;

    Ref<NavigationAgent> agent;
    Ref<Transform> graphic;

    Asset<EnemyKamikazeConfigs> configs;
    CancellationSource life;
    bool isAlive = false;
};

}  // namespace zarv
