#pragma once

#include <memory>
#include <vector>

#include "engine/ui/text.h"
#include "game/app/streaming/addressable_roles.h"
#include "game/app/streaming/addressable_scene_object.h"
#include "game/enemies/core/enemy_collection.h"
#include "game/enemies/spawning/containers/spawner_enemy_container.h"
#include "game/enemies/spawning/containers/spawner_other_container.h"
#include "game/enemies/spawning/containers/spawner_quest_container.h"
#include "game/framework/transform_object.h"

namespace zarv {

/// What every spawner of the older kind shares: the shape of its ground, the fixed poses it hands out, the members that
/// stray beyond it, and its quests and drops. Unlike `SpawnerSystem`, its volume never drives it; whoever places one
/// starts and stops it, except for the timer spawner, which runs by itself.
class SpawnerStaticBase : public TransformObject, public ISpawner, public IAddressableActivator {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    virtual void StartActivity() = 0;
    /// Puts the spawner's own object to sleep and stops watching strays; each kind does its own part first.
    virtual void StopActivity();
    /// Writes what a later run needs to refill it; the kinds that refill by the calendar override it.
    virtual void EndGameSave() {}
    virtual float GetRespawnTime() const = 0;
    virtual bool GetHasMax() const = 0;
    virtual int GetTotalCount() const = 0;
    virtual int GetRandomIndex() const = 0;
    virtual bool IsEnemyHuntableByBot(int maxLevel, int maxCapacity, int area) = 0;
    virtual void SetEnemyType(EnemyType type, int count, bool needsRespawning) = 0;
    virtual void ChangeEnemyType(EnemyType type) = 0;
    /// Keeps the caller's own list; the poses are handed out from its front.
    virtual void SetSpawnPositions(SharedList<PosRot> positions) { spawnPositions = std::move(positions); }
    virtual void SetQuestAreaAndIndex(Ref<IQuestArea> area, const std::vector<int>& indexes);

    EnemyType GetEnemyType() const { return type; }
    int GetActiveEnemyCount() const { return static_cast<int>(activeEnemies.GetEnemyCount()); }
    std::vector<Ref<IEnemy>> GetActiveEnemies() const { return activeEnemies.GetActiveEnemies(); }
    /// Null when there is none.
    IEnemy* GetRandomEnemy() const { return activeEnemies.GetRandomEnemy(); }

    /// Also to every member swimming now.
    void ActivateQuest(const std::shared_ptr<QuestDetails>& quest);
    void InactivateQuest(const std::shared_ptr<QuestDetails>& quest);
    void EnableDrops();
    void DisableDrops();
    void SetCatchableState(bool isCatchable) const { activeEnemies.SetCatchableState(isCatchable); }

    /// A point of the ground, at the height of its centre.
    Vec3 GetRandomPosition() override { return area.GetRandomPosition(); }
    /// The next fixed pose, or a random point facing the default way once they are used up.
    PosRot GetPositionAndRotation();
    const std::vector<PosRot>& SpawnedPositions() const { return spawnedPositions; }
    /// How far a member may swim before it counts as outside: a sphere's radius, or a box's whole diagonal.
    float GetRadius() const { return area.GetRadius(); }
    /// Leaves only the collider of the ground's shape enabled.
    void ActivateSpawnerType() const { area.CopySpawnerColliderSettings(); }

    SpawnerActivity* GetSpawnerActivity() const override { return spawnerActivity.Get(); }
    Transform& GetTransform() const override { return Component::GetTransform(); }
    void AddEnemyOutside(IEnemy& enemy) override { activeEnemies.AddEnemyOutside(enemy); }
    void RemoveEnemyOutside(IEnemy& enemy) { activeEnemies.RemoveEnemyOutside(enemy); }

    /// Part of the save tags of the kinds that have them: keep it stable within its level.
    int uniqId = 0;
    EnemyType type{};
    int maxCount = 0;
    int QuestIndex = 0;

protected:
    SpawnerStaticBase() = default;

    const EnemyCollection& Collection() const;
    /// Finds the volume above, once.
    void FindSpawnerActivity();
    /// Orders `copies` copies of the kind from the loader of the volume above.
    void OrderCopies(int copies);
    /// A copy from the pool, or null when it has none free.
    Object* TakeCopy() const;
    /// Tells a new member where it belongs and what it carries.
    void Adopt(IEnemy& enemy);
    /// Takes a member off the list; whether it was one.
    bool Release(IEnemy& enemy);
    void ReturnAllCopies() const;
    /// Shows or hides the sign that holds a countdown, or the text alone when it stands on no sign.
    static void ShowSign(Text* text, bool isShown);

    Asset<EnemyCollection> collection;
    SpawnerEnemyContainer activeEnemies;
    SpawnerOtherContainer area;
    Ref<AddressableSceneObject> addressableSceneObject;
    Ref<SpawnerActivity> spawnerActivity;
    Ref<IQuestArea> questArea;
    std::vector<int> questIndexes;
    std::vector<int> assignedQuestIndexes;
    std::vector<std::shared_ptr<QuestDetails>> quests;
    bool isDropsDisabled = false;

private:
    SharedList<PosRot> spawnPositions;
    std::vector<PosRot> spawnedPositions;
};

}  // namespace zarv
