#pragma once

#include "game/app/streaming/auto_loader.h"

namespace zarv {

/// Switches the content of loaded loaders on and off as the camera comes and goes.
class AutoSpawner : public Tracked {
public:
    /// The checker and the list outlive it.
    AutoSpawner(const DistanceChecker& checker, const LoaderList& loaders, float checkSpawnInterval)
        : checker(checker), loaderRefs(loaders), checkSpawnInterval(checkSpawnInterval) {}

    void StartAutoSpawn();
    void StopAutoSpawn();
    void PauseAutoSpawn();
    void ResumeAutoSpawn();

private:
    void CheckSpawnables();
    /// Returns whether it switched the content on or off.
    bool Check(const IAddressableLoader& loader, IAddressableSpawnable& spawnable,
               const std::optional<Vec3>& lookPoint) const;

    const DistanceChecker& checker;
    const LoaderList& loaderRefs;
    float checkSpawnInterval;
    Guid tickerId;
};

}  // namespace zarv
