#pragma once

#include "game/enemies/core/enemy.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_spawner_static.h"

namespace zarv {

ZARV_ENUM(RSpawnerType, Static, Timer, Units);
ZARV_ENUM(SpawnerStaticTag, STATIC_TAG_);

/// A spawner of the generation that keeps its state under a tag. The levels use `SpawnerSystem`.
class RSpawnerBase : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    virtual void StartActivity() {}
    virtual void StopActivity() {}
    virtual void StartActivityManually() { isManuallyActivated = true; }
    virtual void StopActivityManually() { isManuallyActivated = false; }
    bool IsManuallyActivated() const { return isManuallyActivated; }

    virtual void ActivateQuest(const std::shared_ptr<QuestDetails>& quest);
    virtual void DeactivateQuest(const std::shared_ptr<QuestDetails>& quest);

protected:
    RSpawnerBase() = default;

    int uniqId = 0;
    RSpawnerType spawnerType = RSpawnerType::Static;
    EnemyType enemyType{};
    std::vector<Ref<IEnemy>> activeEnemies;

private:
    std::vector<std::shared_ptr<QuestDetails>> quests;
    bool isManuallyActivated = false;
};

/// Works out from a static spawner's saved state how many enemies it is owed. It places none.
class RSpawner : public RSpawnerBase {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataSpawnerStatic& data);

    /// 0 when no readable time was saved.
    int CalculateEnemySpawnCount() const;

private:
    int maxCount = 0;
    /// Seconds for each enemy.
    int respawnTime = 0;

    Ref<RDataSpawnerStatic> dataSpawner;
    std::string tag;
};

}  // namespace zarv
