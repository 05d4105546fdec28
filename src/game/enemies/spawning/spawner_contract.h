#pragma once

#include <memory>

#include "engine/scene/object.h"
#include "game/vocabulary/enemy_type.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

class IEnemy;
class SpawnerActivity;

/// What a member knows of the area that placed it.
class ISpawner {
public:
    virtual SpawnerActivity* GetSpawnerActivity() const = 0;
    /// The member was eaten or killed, and returns to its pool.
    virtual void RemoveMember(IEnemy& enemy) = 0;
    /// A point of the area to wander to.
    virtual Vec3 GetRandomPosition() = 0;
    /// The parent of the members.
    virtual Transform& GetTransform() const = 0;
    /// The member starts to chase or flee. The area stays loaded for as long as it is outside.
    virtual void AddEnemyOutside(IEnemy& enemy) = 0;

protected:
    virtual ~ISpawner() = default;
};

/// What an area asks of its members.
class ISpawnable {
public:
    /// Empty for an enemy that no area placed.
    virtual Ref<ISpawner> Spawner() const = 0;
    virtual Object* Body() const = 0;
    virtual EnemyType Type() const = 0;

    /// Begins a new life in that area.
    virtual void Spawned(Ref<ISpawner> spawner) = 0;
    /// The member drops the items of the quests that it is given.
    virtual void AddQuest(std::shared_ptr<QuestDetails> quest) = 0;
    virtual void RemoveQuest(std::shared_ptr<QuestDetails> quest) = 0;
    virtual void StartActivity() = 0;
    /// Freezes the member.
    virtual void StopActivity() = 0;

    /// The member's slot in the saved state of a quest area.
    virtual int QuestIndex() const = 0;
    virtual void SetQuestIndex(int index) = 0;
    virtual void SetCatchable(bool isCatchable) = 0;

protected:
    virtual ~ISpawnable() = default;
};

}  // namespace zarv
