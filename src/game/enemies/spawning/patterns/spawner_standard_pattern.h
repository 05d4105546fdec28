#pragma once

#include "game/enemies/spawning/patterns/spawner_base_pattern.h"

namespace zarv {

/// Brings one member back in each respawn period, played or not.
class SpawnerStandardPattern : public SpawnerBasePattern {
public:
    void Init(SpawnerSystem& area) override;
    void SpawnAllEnemies() override;
    void RemoveMember() override { CheckAndSpawnEnemiesRoutine(); }
    void CheckAndSpawnEnemiesRoutine() override { StartRefillWhenDue(); }
    void StopSpawn() override { RecallMembers(); }
    void Save() override;

private:
    Task<> StartSpawnRoutine() override;
    void CreditElapsedPeriods() const;
};

/// A converter's area refills as a standard one does, but bots leave it alone.
class SpawnerConverterPattern : public SpawnerStandardPattern {};

}  // namespace zarv
