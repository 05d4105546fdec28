#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "game/app/streaming/addressable_job.h"
#include "game/app/streaming/distance_checker.h"

namespace zarv {

using LoaderList = std::vector<Ref<IAddressableLoader>>;

/// A pass reads every loader, each one elsewhere in memory: it asks for the one a few steps on while it checks this one.
inline void FetchLoaderAhead(const LoaderList& loaders, std::size_t index) {
    constexpr std::size_t kAhead = 4;
    if (index + kAhead < loaders.size()) {
        if (const IAddressableLoader* ahead = loaders[index + kAhead].Get()) __builtin_prefetch(ahead);
    }
}

/// Loaders by their handles, kept in order in one block: a pass asks about every loader, and a search through a
/// few cache lines costs far less than a walk through a tree's nodes.
class LoaderSet {
public:
    bool Contains(const Ref<IAddressableLoader>& loader) const {
        return std::ranges::binary_search(handles, loader.GetHandle());
    }
    void Insert(const Ref<IAddressableLoader>& loader) {
        const auto at = std::ranges::lower_bound(handles, loader.GetHandle());
        if (at == handles.end() || *at != loader.GetHandle()) handles.insert(at, loader.GetHandle());
    }
    /// Whether it was there.
    bool Erase(const Ref<IAddressableLoader>& loader) {
        const auto at = std::ranges::lower_bound(handles, loader.GetHandle());
        if (at == handles.end() || *at != loader.GetHandle()) return false;
        handles.erase(at);
        return true;
    }

private:
    std::vector<Handle> handles;
};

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
    LoaderSet excludedLoaders;
    LoaderSet loadedLoaders;
    Jobs unloadJobs;
    /// The loaders in `unloadJobs`, so that a pass asks the map only about those that have a job.
    LoaderSet pendingUnloads;
    AddressableJobPool jobPool;
};

}  // namespace zarv
