#pragma once

#include "game/enemies/spawning/spawner_system.h"

namespace zarv {

/// The switch of an area, which the streaming throws as the camera comes and goes. It is also the handle by which
/// quests, events and bots reach the area; they reconfigure it first, and then force its loader to load.
class SpawnerActivity : public RBehaviour, public IAddressableSpawnable {
public:
    /// The loader must exist before the area orders its copies from it.
    static constexpr int kOrder = -1;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    SpawnableState State() const override { return state; }
    void Activate() override;
    void Deactivate() override;
    /// Stops an area that is loaded, and unloads it when it is loaded only by hand. The state stays as it is.
    void DeactivateManually();

    Ref<IAddressableLoader> AddrLoader() const { return addressableLoader; }
    bool IsLoaded() const { return addressableLoader->LoadingState() == AssetLoadingState::Loaded; }
    SpawnerSystem* GetSpawnerStatic() const { return spawnerSystem.Get(); }

    void SetSpawnerType(EnemyType enemyType, int count, bool needsRespawning, float respawnTimer) const;
    void SetSpawnPositions(SharedList<PosRot> positions) const;
    void SetQuestAreaAndIndex(Ref<IQuestArea> area, const std::vector<int>& questIndexes) const;
    void SetCatchableState(bool isOn) const { spawnerSystem->SetCatchableState(isOn); }

    bool IsEnemyHuntableByBot(int maxLevel, int maxCapacity, int area) const;
    Vec3 GetRandomPosition() const { return spawnerSystem->GetRandomPosition(); }
    int GetActiveEnemyCount() const { return spawnerSystem->activeEnemyCount; }
    /// Null when the area has none out.
    IEnemy* GetRandomEnemy() const { return spawnerSystem->enemyContainer.GetRandomEnemy(); }

    /// Keeps the area from being switched on, but does not stop one that is on.
    bool didBlockActivate = false;

private:
    /// From the area's middle to its farthest edge.
    float Radius() const;

    Ref<SphereCollider> sphereCollider;
    Ref<BoxCollider> boxCollider;
    Ref<SpawnerSystem> spawnerSystem;
    /// The streaming switches it neither on nor off.
    bool manuallyActivated = false;

    Ref<IAddressableLoader> addressableLoader;
    SpawnableState state = SpawnableState::None;
};

}  // namespace zarv
