/*
 * Joins loading by distance to spawning by distance, and lets features hold a loader out of both.
 * AutoLoader walks allLoadables and reports changes to OnLoaderStatusChanged, which maintains
 * spawnables, the list that AutoSpawner walks. Both lists are shared by reference, so an edit here
 * shows in the next step of a pass. MaintainLoader takes a loader out, and it returns once
 * RemoveActivator finds no holder left.
 */
#include "game/app/streaming/addressable_system.h"

#include <algorithm>

namespace zarv {

namespace {

void AddOnce(LoaderList& list, Ref<IAddressableLoader> loader) {
    if (std::ranges::count(list, loader) == 0) list.push_back(loader);
}

void ForEachSpawnable(const IAddressableLoader& loader, void (IAddressableSpawnable::*operation)()) {
    for (const Ref<IAddressableSpawnable>& spawnable : loader.Spawnables()) {
        if (spawnable) std::invoke(operation, *spawnable);
    }
}

}  // namespace

void AddressableSystem::OnCreate() {
    autoLoader.SetJobsSystemActive(isJobsSystemActive);
    autoLoader.OnLoaderStatusChanged.Add(this, &AddressableSystem::OnLoaderStatusChanged);
    Run(StartOncePlayerIsInPosition());
}

Task<> AddressableSystem::StartOncePlayerIsInPosition() {
    co_await WaitForSystemReadyAndPlayerInPosition();
    autoLoader.StartAutoLoad(false);
    autoSpawner.StartAutoSpawn();
}

void AddressableSystem::OnLoaderStatusChanged(Loader loader, bool isLoaded) {
    if (isLoaded) {
        AddOnce(spawnables, loader);
    } else {
        std::erase(spawnables, loader);
    }
}

void AddressableSystem::RegisterLoader(Loader loader) {
    AddOnce(allLoadables, loader);
}

void AddressableSystem::UnregisterLoader(Loader loader) {
    std::erase(allLoadables, loader);
    // ForgetLoader raises no status event, so the spawner's list has to be cleared here.
    std::erase(spawnables, loader);
    activatorsWithLoader.erase(loader);
    autoLoader.ForgetLoader(loader);
}

void AddressableSystem::MaintainLoader(Loader loader, Activator activator) {
    // A null activator is not recorded as a holder, yet the loader is still excluded.
    if (activator) activatorsWithLoader[loader].insert(activator);
    autoLoader.ExcludeLoader(loader);
    std::erase(spawnables, loader);
}

void AddressableSystem::NeglectLoader(Loader loader, Activator activator) {
    // For a loader that is loaded, IncludeLoader raises the status event, and that puts it back
    // into spawnables.
    if (RemoveActivator(loader, activator)) autoLoader.IncludeLoader(loader);
}

void AddressableSystem::NeglectForcedLoader(Loader loader, Activator activator) {
    if (!RemoveActivator(loader, activator)) return;
    loader->SetManual(false);
    autoLoader.IncludeLoader(loader);
}

void AddressableSystem::ForceLoadAndActivate(Loader loader, Activator activator, Action onLoaded) {
    MaintainLoader(loader, activator);
    loader->SetManual(true);
    const Action activate = [loader, onLoaded] {
        ForEachSpawnable(*loader, &IAddressableSpawnable::Activate);
        if (onLoaded) onLoaded();
    };
    if (loader->LoadingState() == AssetLoadingState::Loading) {
        if (onLoaded) onLoaded();
    } else if (loader->LoadingState() == AssetLoadingState::Loaded) {
        activate();
    } else {
        // None, Unloading and Unloaded all lead here. Activation waits for the loader's callback,
        // which an ignored request never calls.
        loader->LoadAssets(true, activate);
    }
}

void AddressableSystem::ForceUnloadAndDeactivate(Loader loader, Activator activator, Action onUnloaded) {
    if (!RemoveActivator(loader, activator)) return;
    if (loader->LoadingState() != AssetLoadingState::None) {
        ForEachSpawnable(*loader, &IAddressableSpawnable::Deactivate);
        // A loader that is not manual-only ignores this and stays loaded; IncludeLoader then
        // records it as loaded, which leaves it to the distance check.
        loader->UnloadAssets(true);
        loader->SetManual(false);
        autoLoader.IncludeLoader(loader);
    }
    if (onUnloaded) onUnloaded();
}

bool AddressableSystem::RemoveActivator(Loader loader, Activator activator) {
    if (!loader) return false;
    std::set<Activator>& activators = activatorsWithLoader[loader];
    // References that test as null go too, so they don't count as holders. With holders A and B,
    // dropping A gives false, and dropping B then gives true.
    std::erase_if(activators, [&activator](const Activator& each) { return !each || each == activator; });
    return activators.empty();
}

}  // namespace zarv
