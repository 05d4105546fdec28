/*
 * Guards an area's start and stop with a state, and tells the loader how far the area reaches.
 * Activate and Deactivate act only when the state has to change, and leave a manually activated
 * area alone. A volume without a spawner system still changes state but drives nothing, while the
 * calls that forward to the area need one.
 */
#include "game/enemies/spawning/spawner_activity.h"

#include "game/app/streaming/addressable_loader.h"

namespace zarv {

void SpawnerActivity::Describe(Fields& fields) {
    fields("didBlockActivate", didBlockActivate)("sphereCollider", sphereCollider)("boxCollider", boxCollider);
    fields("spawnerSystem", spawnerSystem)("manuallyActivated", manuallyActivated);
}

void SpawnerActivity::OnCreate() {
    addressableLoader = Find<AddressableLoader>();
    if (!addressableLoader) addressableLoader = GetObject().Add<AddressableLoader>();
    // The area is near as soon as its edge is.
    addressableLoader->SetOffset(Radius());
}

float SpawnerActivity::Radius() const {
    // A volume over a spawner of the older kind drives no area, and takes whichever collider it has.
    const bool isBox =
        spawnerSystem ? spawnerSystem->otherContainer.colliderType == ColliderType::Box : !sphereCollider;
    // Half the diagonal reaches the corners: a box of 2 by 4 by 4 has a diagonal of 6 and gives 3.
    if (isBox) return glm::length(boxCollider->Size()) / 2;
    return sphereCollider->Radius();
}

void SpawnerActivity::Activate() {
    if (manuallyActivated || didBlockActivate || state == SpawnableState::Spawned) return;
    // Not awaited, because the area may have to wait until it is injected. The state changes at
    // once, so a repeated call does not begin a second start.
    if (spawnerSystem) spawnerSystem->StartActivity().Forget();
    state = SpawnableState::Spawned;
}

void SpawnerActivity::Deactivate() {
    if (manuallyActivated || state != SpawnableState::Spawned) return;
    if (spawnerSystem) spawnerSystem->StopActivity();
    state = SpawnableState::Despawned;
}

void SpawnerActivity::DeactivateManually() {
    // Cleared before the check below, so that the streaming can switch the area again even when
    // there is nothing to unload.
    manuallyActivated = false;
    if (!IsLoaded() && addressableLoader->LoadingState() != AssetLoadingState::Loading) return;
    if (spawnerSystem) spawnerSystem->StopActivity();
    addressableLoader->UnloadAssets(true);
}

void SpawnerActivity::SetSpawnerType(EnemyType enemyType, int count, bool needsRespawning, float respawnTimer) const {
    spawnerSystem->SetEnemyType(enemyType, count, needsRespawning, respawnTimer);
}

void SpawnerActivity::SetSpawnPositions(SharedList<PosRot> positions) const {
    spawnerSystem->otherContainer.SetSpawnPositions(std::move(positions));
}

void SpawnerActivity::SetQuestAreaAndIndex(Ref<IQuestArea> area, const std::vector<int>& questIndexes) const {
    spawnerSystem->spawnerQuestContainer.SetQuestAreaAndIndex(area, questIndexes);
}

bool SpawnerActivity::IsEnemyHuntableByBot(int maxLevel, int maxCapacity, int area) const {
    return spawnerSystem->spawnerBotContainer.IsEnemyHuntableByBot(maxLevel, maxCapacity, area);
}

}  // namespace zarv
