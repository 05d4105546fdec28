/*
 * Gives a spawning area a member that satisfies the whole enemy interface without behaving like
 * one. Calls from the area end in plain public fields that a test can read or set, and most others
 * do nothing or return a fixed value. Dying is the one act that reaches back to the pool and the
 * area.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/app/streaming/r_pool.h"
#include "game/enemies/core/enemy.h"
#include "game/enemies/spawning/spawner_contract.h"

// Stands in for an enemy in tests of the areas that spawn them.

namespace zarv {

/// A member that only remembers what its area tells it, and goes back to its pool when it dies.
struct Decoy : Component, IEnemy {
    // Set by Spawned and used by Dead, so a decoy must have been given its area before it dies.
    Ref<ISpawner> spawner;
    EnemyConfigs configs;
    // Counts calls without looking at the quest: adding the same one twice gives 2, and a removal
    // too many goes below 0.
    int questCount = 0;
    int questIndex = -1;
    bool pays = true;

    Ref<ISpawner> Spawner() const override { return spawner; }
    Object* Body() const override { return &GetObject(); }
    EnemyType Type() const override { return configs.enemyType; }
    void Spawned(Ref<ISpawner> area) override { spawner = area; }
    void AddQuest(std::shared_ptr<QuestDetails>) override { ++questCount; }
    void RemoveQuest(std::shared_ptr<QuestDetails>) override { --questCount; }
    void StartActivity() override {}
    void StopActivity() override {}
    int QuestIndex() const override { return questIndex; }
    void SetQuestIndex(int index) override { questIndex = index; }
    void SetCatchable(bool) override {}

    Object& GetSceneObject() const override { return GetObject(); }
    Transform& GetTransform() const override { return Component::GetTransform(); }
    Ref<Transform> Point() const override { return GetTransform(); }
    const EnemyConfigs& GetConfig() const override { return configs; }
    // There is no data to refer to, so code under test that asks for it fails at once.
    EnemyLocalData& GetLocalData() override { throw InvalidOperationError("a decoy has none"); }
    float GetSpeed() const override { return 0; }
    int GetCapacity() const override { return 1; }
    Carriage GetCarriage() const override { return {}; }
    // Follows the scene object itself; SetIsActive has no effect on it.
    bool IsActive() const override { return GetObject().ActiveSelf(); }
    void SetIsActive(bool) override {}
    bool IsBotCaught() const override { return false; }
    void Active(TentacleController&) override {}
    void Inactive() override {}
    void ActiveWithoutTentacle(IHunterBot&) override {}
    void InactiveWithoutTentacle() override {}
    void TakeDamage(double) override {}
    void ResetEnemy(bool) override {}
    void ReloadEnemy(bool) override {}
    void EnableDrops() override { pays = true; }
    void DisableDrops() override { pays = false; }
    void CloseCurrencyUI() override {}

    // The object is despawned before the area hears of the loss. This component is still used
    // after that, so Despawn must leave it alive.
    void Dead() override {
        RPool::Despawn(GetObject());
        spawner->RemoveMember(*this);
    }
};

}  // namespace zarv
