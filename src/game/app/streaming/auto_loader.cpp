/*
 * Runs a timed pass over the shared loader list, loading what the checker calls Loadable and
 * unloading what it calls Unloadable. With jobs on, an unload is a pooled job that a later pass
 * cancels if the verdict changes before it is done. loadedLoaders holds what may be unloaded here,
 * and RecordStatus keeps it in step with the event's listeners. Excluded loaders are passed over
 * until they are included again.
 */
#include "game/app/streaming/auto_loader.h"

#include "engine/core/time.h"
#include "game/app/services/ticker.h"

namespace zarv {

void AutoLoader::StartAutoLoad(bool isImmediate) {
    if (isImmediate) CheckLoaders();
    tickerId = Ticker::Schedule(checkLoadInterval, this, &AutoLoader::CheckLoaders);
    isAutoLoading = true;
}

void AutoLoader::PauseAutoLoad() {
    Ticker::Pause(tickerId);
    isAutoLoading = false;
}

void AutoLoader::ResumeAutoLoad() {
    Ticker::Resume(tickerId);
    isAutoLoading = true;
}

void AutoLoader::ExcludeLoader(Ref<IAddressableLoader> loader) {
    excludedLoaders.Insert(loader);
    // A job left pending would still unload the loader while a feature holds it.
    DropJob(loader);
}

void AutoLoader::IncludeLoader(Ref<IAddressableLoader> loader) {
    excludedLoaders.Erase(loader);
    const AssetLoadingState state = loader->LoadingState();
    // Without the loaded record, Unload would refuse this loader for good. The states in between
    // leave the records as they are.
    if (state == AssetLoadingState::Loaded || state == AssetLoadingState::None)
        RecordStatus(loader, state == AssetLoadingState::Loaded);
}

void AutoLoader::ForgetLoader(Ref<IAddressableLoader> loader) {
    excludedLoaders.Erase(loader);
    loadedLoaders.Erase(loader);
    DropJob(loader);
}

void AutoLoader::CheckLoaders() {
    // Loading, unloading and dropping a job run the game's callbacks, which may move the camera.
    std::optional<Vec3> lookPoint = checker.LookPoint();
    for (std::size_t index = 0; index < loaderRefs.size(); ++index) {
        FetchLoaderAhead(loaderRefs, index);
        // This is a copy because the callbacks below may change the list and move its elements.
        const Ref<IAddressableLoader> loader = loaderRefs[index];
        if (!loader || excludedLoaders.Contains(loader)) continue;
        const DistanceLoadingType verdict = checker.CheckLoading(*loader, lookPoint);
        if (verdict == DistanceLoadingType::Unloadable) {
            if (Unload(loader)) lookPoint = checker.LookPoint();
            continue;
        }
        // Any verdict but Unloadable ends the wait, even for want of a camera, so a loader that
        // leaves range again starts its delay afresh.
        if (DropJob(loader)) lookPoint = checker.LookPoint();
        if (verdict == DistanceLoadingType::Loadable && loader->LoadingState() == AssetLoadingState::None) {
            Load(loader);
            lookPoint = checker.LookPoint();
        }
    }
}

void AutoLoader::Load(Ref<IAddressableLoader> loader) {
    loader->LoadAssets(false, WhileAlive(this, [this, loader] { RecordStatus(loader, true); }));
}

bool AutoLoader::Unload(Ref<IAddressableLoader> loader) {
    // One out of range is asked again at every pass while it waits out its delay: the wait is looked up first.
    if ((isJobSystemActive && pendingUnloads.Contains(loader)) || !loadedLoaders.Contains(loader)) return false;
    const Action onUnloaded = [this, loader] {
        // The job goes back to the pool before listeners hear of the unload. Without jobs this
        // finds nothing and does no harm.
        DropJob(loader);
        RecordStatus(loader, false);
    };
    if (!isJobSystemActive) {
        loader->UnloadAssets(false, onUnloaded);
        return true;
    }
    IJob& job = *(unloadJobs[loader] = jobPool.GetJob(loader));
    // The mark must be set before the job runs, because DropJob, called from onUnloaded, looks for
    // it first.
    pendingUnloads.Insert(loader);
    job.Execute(onUnloaded).Forget();
    return true;
}

bool AutoLoader::DropJob(Ref<IAddressableLoader> loader) {
    // Mark and map entry are both removed before the job is returned, so a nested call for the
    // same loader finds nothing to return twice.
    if (!pendingUnloads.Erase(loader)) return false;
    if (auto pending = unloadJobs.extract(loader)) jobPool.ReturnJob(std::move(pending.mapped()), /*cancel=*/true);
    return true;
}

void AutoLoader::RecordStatus(Ref<IAddressableLoader> loader, bool isLoaded) {
    if (isLoaded) {
        loadedLoaders.Insert(loader);
    } else {
        loadedLoaders.Erase(loader);
    }
    // This is raised even if the status did not change, so listeners must bear repeats.
    OnLoaderStatusChanged.Invoke(loader, isLoaded);
}

}  // namespace zarv
