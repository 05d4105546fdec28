#pragma once

#include "engine/scene/asset.h"
#include "game/enemies/core/enemy_configs.h"

namespace zarv {

/// What a spawner needs to know of a kind.
struct EnemyPropContainer {
    int level = 0;
    int capacity = 0;
    EnemyReactionType reactionType{};
    bool isFlyingEnemy = false;
    EnemyArea enemyArea{};
    EnemyCatchingType enemyCatchingType{};
};

/// Every kind of enemy. Queries keep the order of the list, and levels count from 0.
struct EnemyCollection : Tracked {
    using Kinds = std::vector<const EnemyConfigs*>;

    std::vector<Asset<EnemyConfigs>> enemyConfigs;
    Asset<EnemyConfigs> defaultEnemyConfig;

    /// Null for a type that is not listed.
    const EnemyConfigs* GetEnemy(EnemyType type) const;
    /// Throws for a type that is not listed.
    const Template& GetEnemyReference(EnemyType type) const;
    /// The default kind's values for a type that is not listed.
    EnemyPropContainer GetEnemyLevelCapacityReaction(EnemyType type) const;

    /// Up to that level, without bosses and kinds whose catch ignores the stats.
    Kinds GetEnemiesByLevel(int level) const;
    Kinds GetEnemiesByExactLevel(int level) const;
    /// The kinds that drop the currency, lowest level first.
    Kinds GetEnemiesByCurrencyAndLevel(CurrencyType currency, int maxLevel) const;

    void Describe(Fields& fields) { fields("enemyConfigs", enemyConfigs)("defaultEnemyConfig", defaultEnemyConfig); }
};

namespace EnemyExtensions {

/// The game's collection, which the container also hands out.
Asset<EnemyCollection> GetEnemyCollection();
/// Whether the player may catch the kind; false for one that is not listed.
bool IsLevelSufficientForEnemy(EnemyType type);

}  // namespace EnemyExtensions

}  // namespace zarv
