#pragma once

#include "engine/scene/template.h"
#include "game/vocabulary/enemy_type.h"

namespace zarv {

/// The tuning of a swarm.
struct EnemyKamikazeConfigs {
    /// Carries an `EnemyKamikaze`.
    Template member;
    int count = 0;
    float spawnRadius = 0;
    float maxSpeed = 350;
    /// Seconds from a crawl to `maxSpeed`: the more, the longer the player can outswim them.
    float accelerationTime = 30;
    /// Who the damage is blamed on.
    EnemyType enemyType{};
    float damage = 0.1f;

    void Describe(Fields& fields) {
        fields("member", member)("count", count)("spawnRadius", spawnRadius)("maxSpeed", maxSpeed);
        fields("accelerationTime", accelerationTime)("enemyType", enemyType)("damage", damage);
    }
};

}  // namespace zarv
