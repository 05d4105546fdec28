#pragma once

#include "game/app/bridges/spawner_roles.h"
#include "game/app/streaming/addressable_scene_object.h"
#include "game/enemies/spawning/containers/spawner_bot_container.h"
#include "game/enemies/spawning/containers/spawner_drop_container.h"
#include "game/enemies/spawning/containers/spawner_other_container.h"
#include "game/enemies/spawning/containers/spawner_quest_container.h"
#include "game/enemies/spawning/patterns/spawner_base_pattern.h"
#include "game/enemies/spawning/spawner_data_initializer.h"
#include "game/enemies/spawning/spawner_state_handler.h"
#include "game/framework/transform_object.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

/// An area: it keeps one stretch of sea stocked with one kind of enemy, also while the game is closed. Its members
/// come from a pool of `maxCount` copies, which its loader holds while the player is near; its pattern decides when
/// they come.
class SpawnerSystem : public TransformObject,
                      public ISpawner,
                      public IAddressableActivator,
                      public INumberedSpawner,
                      public IEnemyCounter {
public:
    void Describe(Fields& fields) override;
    void Construct(SpawnerDataInitializer& initializer);
    void OnCreate() override;
    void OnUpdate() override;

    /// Places the members that the area has by now, once the game is up.
    Task<> StartActivity();
    /// Saves, and returns every member to the pool. A refill that is under way goes on counting.
    void StopActivity();
    bool GetIsActive() const { return isActive; }

    /// Places one member; null when the pool has none left.
    IEnemy* SpawnEnemy();
    /// Switches a `Manuel` area on and places that many members. Any other area ignores it.
    Task<> SpawnEnemyManuel(int enemyCount);

    SpawnerActivity* GetSpawnerActivity() const override;
    void RemoveMember(IEnemy& enemy) override;
    Vec3 GetRandomPosition() override { return otherContainer.GetRandomPosition(); }
    Transform& GetTransform() const override { return Component::GetTransform(); }
    void AddEnemyOutside(IEnemy& enemy) override { enemyContainer.AddEnemyOutside(enemy); }
    void RemoveEnemyOutside(IEnemy& enemy) { enemyContainer.RemoveEnemyOutside(enemy); }

    /// These two take effect once the area is injected.
    void ActivateQuest(std::shared_ptr<QuestDetails> quest);
    void SetCatchableState(bool isOn);
    void InactivateQuest(const std::shared_ptr<QuestDetails>& quest) { spawnerQuestContainer.InactivateQuest(quest); }

    /// For the next load of the area. A `respawnTimer` of 0 keeps the respawn time; whether members come back at all
    /// is up to the pattern, whatever `needsRespawning` says.
    void SetEnemyType(EnemyType type, int count, bool needsRespawning, float respawnTimer);
    EnemyType GetEnemyType() const { return enemyType; }
    int MaxCount() const { return maxCount; }
    const EnemyCollection& Collection() const;
    void SetUniqueID(int id) override { uniqId = id; }
    /// Opens a unit area for good, and fills it.
    void SetUnlocked(bool isOn);

    void Save();
    SpawnerSystemDataModel& GetDataModel() const;
    /// Whether the area was short of members when it was last recorded.
    bool IsTimerActive() const { return GetDataModel().ActiveCount < maxCount; }
    /// Seconds to the next respawn.
    float GetRespawnTime() const;

    int GetActiveEnemyCount() const { return activeEnemyCount; }
    int ActiveEnemyCount() const override { return activeEnemyCount; }
    /// Holds the count to 0 … `maxCount`; `isSave` writes it to the record too.
    void IncreaseActiveEnemyCount(int count, bool isSave);
    SpawnerState GetSpawnerState() const { return spawnerStateHandler.spawnerStatus.Value(); }
    void SetState(SpawnerState state) { spawnerStateHandler.SetSpawnerState(state); }

    /// The key of the saved record: stable, and unique across both seas.
    int uniqId = 0;
    SpawnerType spawnerType = SpawnerType::Standard;
    bool isTutorialSpawner = false;
    /// Seconds for each member; for a unit area, for all of them.
    float respawnTime = 10;
    /// Where a timer area shows its countdown; without it, at the area's middle.
    Ref<Transform> timerTextParentTransform;
    EnemyType enemyType{};
    int maxCount = 0;
    /// The price of a unit area.
    CurrencyAmount costAmount{};
    UnitSpawnType unitSpawnType = UnitSpawnType::Move;
    /// The members that the area has or, while it is off, counts as having.
    int activeEnemyCount = 0;

    SpawnerEnemyContainer enemyContainer;
    SpawnerOtherContainer otherContainer;
    SpawnerQuestContainer spawnerQuestContainer{enemyContainer};
    SpawnerDropContainer spawnerDropContainer{enemyContainer};
    SpawnerBotContainer spawnerBotContainer;

private:
    bool IsInjected() const { return currentSpawnerPattern != nullptr; }
    Task<> SwitchOn();
    Task<> OnceInjected(Action action);
    void OrderCopies();

    /// The game's own, unless content names another.
    Asset<EnemyCollection> collection;
    std::unique_ptr<SpawnerBasePattern> currentSpawnerPattern;
    SpawnerStateHandler spawnerStateHandler;
    std::shared_ptr<SpawnerSystemDataModel> systemDataModel;
    Ref<SpawnerDataInitializer> spawnerDataInitializer;
    Ref<AddressableSceneObject> addressableSceneObject;
    bool isActive = false;
};

}  // namespace zarv
