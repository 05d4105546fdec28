#include "game/app/streaming/auto_spawner.h"

#include "engine/core/log.h"
#include "game/app/services/ticker.h"

namespace zarv {

void AutoSpawner::StartAutoSpawn() {
    tickerId = Ticker::Schedule(checkSpawnInterval, this, &AutoSpawner::CheckSpawnables);
}

void AutoSpawner::StopAutoSpawn() {
    Ticker::Stop(tickerId);
}

void AutoSpawner::PauseAutoSpawn() {
    Ticker::Pause(tickerId);
}

void AutoSpawner::ResumeAutoSpawn() {
    Ticker::Resume(tickerId);
}

void AutoSpawner::CheckSpawnables() {
    // Switching content on and off runs the game's callbacks, which may move the camera.
    std::optional<Vec3> lookPoint = checker.LookPoint();
    // By index: content that is switched on may take loaders off the list.
    for (std::size_t index = 0; index < loaderRefs.size(); ++index) {
        FetchLoaderAhead(loaderRefs, index);
        const Ref<IAddressableLoader> loader = loaderRefs[index];
        if (!loader) continue;
        for (const Ref<IAddressableSpawnable>& spawnable : loader->Spawnables()) {
            if (spawnable && Check(*loader, *spawnable, lookPoint)) lookPoint = checker.LookPoint();
        }
    }
}

bool AutoSpawner::Check(const IAddressableLoader& loader, IAddressableSpawnable& spawnable,
                        const std::optional<Vec3>& lookPoint) const {
    const DistanceSpawningType verdict = checker.CheckDistance(loader, lookPoint).spawningType;
    const bool isSpawned = spawnable.State() == SpawnableState::Spawned;
    const bool activate = !isSpawned && verdict == DistanceSpawningType::Spawnable;
    const bool deactivate = isSpawned && verdict == DistanceSpawningType::Despawnable;
    try {
        if (activate) spawnable.Activate();
        if (deactivate) spawnable.Deactivate();
    } catch (...) {
        // One broken area must not end the streaming of the whole world.
        Log::CurrentException(loader.GetSceneObjectName());
    }
    return activate || deactivate;
}

}  // namespace zarv
