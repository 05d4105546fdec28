#pragma once

#include "engine/core/date_time.h"
#include "game/enemies/spawning/statics/spawner_static_base.h"
#include "game/persistence/repositories/r_data_spawner_static.h"

namespace zarv {

/// Keeps up to `maxCount` of one kind alive on its ground and brings one back every `respawnTime` seconds after one is
/// eaten, also while the game is closed: its count, the time of its last step and whether it ever made a full batch
/// are kept under a tag of its kind and id.
class SpawnerStatic : public SpawnerStaticBase {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataSpawnerStatic& data);
    void OnCreate() override;

    /// Places the members owed by now, after injection.
    void StartActivity() override;
    /// Saves, and returns every member to the pool. A refill that is under way goes on counting, and saves each step.
    void StopActivity() override;
    /// Places one member; null when the pool has none left.
    IEnemy* SpawnEnemy();
    void RemoveMember(IEnemy& enemy) override;
    void EndGameSave() override;

    /// "STATIC_TAG_", the kind's name and the id.
    std::string GetTag() const;
    /// Whole periods since the last recorded step; 0 with none recorded, and negative for a clock set back.
    int NeedAliveCount() const;
    /// Holds the count to 0 … `maxCount`; `isSave` writes it to the saved state too.
    void IncreaseActiveEnemyCount(int count, bool isSave);
    bool HasEnemyFull() const { return ActiveEnemyCount >= maxCount; }
    bool IsActive() const { return isActive; }

    float GetRespawnTime() const override { return respawnTime; }
    bool GetHasMax() const override { return HasEnemyFull(); }
    int GetTotalCount() const override { return maxCount; }
    int GetRandomIndex() const override { return randomIndex; }
    bool IsEnemyHuntableByBot(int maxLevel, int maxCapacity, int area) override;
    void SetEnemyType(EnemyType newType, int count, bool needsRespawning) override;
    void ChangeEnemyType(EnemyType newType) override { type = newType; }
    /// For the next start.
    virtual void SetSpawnerConfig(EnemyType newType, int count, float respawnTimer);

    /// Seconds for each member.
    float respawnTime = 10;
    bool isTutorialSpawner = false;
    /// May exceed the members swimming while the spawner is off.
    int ActiveEnemyCount = 0;

protected:
    void DescribeShared(Fields& fields);
    void Init();
    void LoadData();
    Task<> FirstSpawn();
    Task<> SpawnRoutine();

    Ref<RDataSpawnerStatic> rDataSpawnerStatic;
    int randomIndex = 0;
    int enemyLevel = 0;
    int enemyCapacity = 0;
    EnemyReactionType enemyReactionType{};
    EnemyCatchingType enemyCatchingType{};
    bool isAwaken = false;
    bool isFlyerEnemy = false;
    bool hasItEverBeenSpawned = false;
    int seaArea = 1;
    bool reSpawnIsStart = false;
    bool firstSpawn = false;
    bool injected = false;
    bool isActive = false;
    bool needsRespawning = true;
    DateTime dataTime;
};

/// The static spawner's twin that places members only when asked, and never brings any back.
class SpawnerStaticSpecial : public SpawnerStatic {
public:
    void Describe(Fields& fields) override { DescribeShared(fields); }

    /// Only marks it active.
    void StartActivity() override { isActive = true; }
    void RemoveMember(IEnemy& enemy) override;
    /// Saves nothing, so a stop keeps no count.
    void EndGameSave() override {}
    /// Places `count` members of its own kind, whatever `requested` says.
    void OnSpawnUnit(EnemyType requested, int count);

    float GetRespawnTime() const override { return 0; }
    void SetSpawnerConfig(EnemyType newType, int count, float respawnTimer) override;
};

}  // namespace zarv
