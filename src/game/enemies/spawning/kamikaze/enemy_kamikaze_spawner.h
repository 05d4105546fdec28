#pragma once

#include "game/enemies/spawning/kamikaze/enemy_kamikaze_configs.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Releases swarms of exploding minions, one minion after another.
class EnemyKamikazeSpawner : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("configs", configs); }
    void OnDisable() override { releasing.Renew(); }

    /// Releases one swarm around where the point is now.
    void AsyncSpawn(const Transform& spawnPoint);

private:
    Task<> ReleaseSwarm(CancellationToken token);

    Asset<EnemyKamikazeConfigs> configs;
    CancellationSource releasing;
};

}  // namespace zarv
