#pragma once

#include <map>
#include <set>

#include "game/app/streaming/addressable_job.h"
#include "game/app/streaming/distance_checker.h"

namespace zarv {

using LoaderList = std::vector<Ref<IAddressableLoader>>;

/// Loads the loaders that come into range, and unloads those that have been out of it for their delay.
class AutoLoader : public Tracked {
public:
    using Jobs = std::map<Ref<IAddressableLoader>, std::unique_ptr<IJob>>;

    /// A loader, and whether the automatic loading now holds it loaded.
    Event<Ref<IAddressableLoader>, bool> OnLoaderStatusChanged;

    /// The checker and the list outlive it.
    AutoLoader(const DistanceChecker& checker, const LoaderList& loaders, float checkLoadInterval)
        : checker(checker), loaderRefs(loaders), checkLoadInterval(checkLoadInterval) {}

    void StartAutoLoad(bool isImmediate);
    void PauseAutoLoad();
    void ResumeAutoLoad();
    bool IsAutoLoading() const { return isAutoLoading; }

    /// Without jobs, a loader is unloaded as soon as it is out of range.
    void SetJobsSystemActive(bool active) { isJobSystemActive = active; }
    /// The loaders that are waiting out their delay.
    const Jobs& GetActiveJobs() const { return unloadJobs; }

    void ExcludeLoader(Ref<IAddressableLoader> loader);
    void IncludeLoader(Ref<IAddressableLoader> loader);
    /// Drops all that is known of the loader.
    void ForgetLoader(Ref<IAddressableLoader> loader);

private:
    void CheckLoaders();
    void Load(Ref<IAddressableLoader> loader);

    void Unload(Ref<IAddressableLoader> loader);
    void DropJob(Ref<IAddressableLoader> loader);
    void RecordStatus(Ref<IAddressableLoader> loader, bool isLoaded);

    const DistanceChecker& checker;
    const LoaderList& loaderRefs;
    float checkLoadInterval;
    Guid tickerId;
    bool isAutoLoading = false;
    bool isJobSystemActive = true;
    std::set<Ref<IAddressableLoader>> excludedLoaders;
    std::set<Ref<IAddressableLoader>> loadedLoaders;
    Jobs unloadJobs;
    AddressableJobPool jobPool;
};

}  // namespace zarv
