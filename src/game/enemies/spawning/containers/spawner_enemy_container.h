#pragma once

#include <vector>

#include "game/app/streaming/addressable_roles.h"
#include "game/enemies/core/enemy.h"

namespace zarv {

/// The members of an area. While one of them is out of bounds it keeps the area loaded, so that a fish that chases
/// the player does not vanish.
class SpawnerEnemyContainer {
public:
    /// The activator holds the loader of `activity`.
    void Init(Ref<IAddressableActivator> activator, SpawnerActivity* activity);

    void AddEnemy(IEnemy& enemy) { enemies.emplace_back(enemy); }
    /// Returns whether it was a member.
    bool RemoveEnemy(IEnemy& enemy);
    void RemoveAllEnemies() { enemies.clear(); }

    int GetEnemyCount() const { return static_cast<int>(GetActiveEnemies().size()); }
    /// In the order in which they were placed. It is a copy, so members may leave while it is walked.
    std::vector<Ref<IEnemy>> GetActiveEnemies() const;
    /// Null when there is none.
    IEnemy* GetRandomEnemy() const;
    void SetCatchableState(bool isCatchable) const;

    /// Starts watching a member that may leave the bounds.
    void AddEnemyOutside(IEnemy& enemy);
    void RemoveEnemyOutside(IEnemy& enemy);
    /// Stops watching all of them, and lets go of the loader.
    void ForgetEnemiesOutside();
    /// Checks the watched members against the bounds.
    void Update(const Transform& center, float radius);

private:
    void ControlEnemiesOutsideBox() const;

    std::vector<Ref<IEnemy>> enemies;
    std::vector<Ref<IEnemy>> potentialOutsideBox;
    std::vector<Ref<IEnemy>> enemiesOutsideBox;
    Ref<IAddressableActivator> addressableActivator;
    Ref<SpawnerActivity> spawnerActivity;
};

}  // namespace zarv
