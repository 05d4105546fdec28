#pragma once

#include "game/enemies/spawning/patterns/spawner_base_pattern.h"

namespace zarv {

/// Never refills and saves nothing: each member that leaves lowers the area's maximum.
class SpawnerFinitePattern : public SpawnerBasePattern {
public:
    void RemoveMember() override;
    void StopSpawn() override { DismissMembers(); }
};

/// Places all the members that are left whenever it is switched on.
class SpawnerQuestPattern : public SpawnerFinitePattern {
public:
    void SpawnAllEnemies() override;
};

/// Places members on request and, when it is switched on again, those that it had.
class SpawnerManuelPattern : public SpawnerFinitePattern {
public:
    void SpawnAllEnemies() override;
    void SpawnManuelEnemies(int enemyCount) override { PlaceMembers(enemyCount); }
};

}  // namespace zarv
