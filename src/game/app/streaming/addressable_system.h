#pragma once

#include "game/app/streaming/auto_spawner.h"
#include "game/framework/singleton.h"

namespace zarv {

/// Streams the world's content by its distance from the camera, from the moment the player is in position. A feature
/// that needs an area takes its loader out of this as an *activator*; the loader returns when the last one lets go.
class AddressableSystem : public SingletonSelfCreator<AddressableSystem> {
public:
    using Loader = Ref<IAddressableLoader>;
    using Activator = Ref<IAddressableActivator>;

    void Describe(Fields& fields) override { fields("isJobsSystemActive", isJobsSystemActive); }
    void OnCreate() override;

    AutoLoader& GetAutoLoader() { return autoLoader; }

    void RegisterLoader(Loader loader);
    void UnregisterLoader(Loader loader);

    /// Keeps the loader as it is now.
    void MaintainLoader(Loader loader, Activator activator);
    void NeglectLoader(Loader loader, Activator activator);
    /// As `NeglectLoader`, and lets a loader that was loaded by force be unloaded automatically.
    void NeglectForcedLoader(Loader loader, Activator activator);
    /// Of a loader that is loading already, `onLoaded` is called at once and nothing is switched on.
    void ForceLoadAndActivate(Loader loader, Activator activator, Action onLoaded = {});
    /// Does no more than drop the activator while others remain. Only a manual-only loader is unloaded at once.
    void ForceUnloadAndDeactivate(Loader loader, Activator activator, Action onUnloaded = {});

private:
    static constexpr float kCheckSeconds = 0.025f;

    Task<> StartOncePlayerIsInPosition();
    void OnLoaderStatusChanged(Loader loader, bool isLoaded);
    /// Returns whether that was the last.
    bool RemoveActivator(Loader loader, Activator activator);

    bool isJobsSystemActive = true;
    LoaderList allLoadables;
    /// Those that the automatic loading holds loaded.
    LoaderList spawnables;
    std::map<Loader, std::set<Activator>> activatorsWithLoader;
    DistanceChecker distanceChecker;
    AutoLoader autoLoader{distanceChecker, allLoadables, kCheckSeconds};
    AutoSpawner autoSpawner{distanceChecker, spawnables, kCheckSeconds};
};

}  // namespace zarv
