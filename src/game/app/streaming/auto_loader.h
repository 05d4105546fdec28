#pragma once

#include <algorithm>
#include <cstdint>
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

/// Loaders by their handles, kept in order in one block, with a mark for each handle slot held. A pass asks about every
/// loader, and nearly always of one that is not there, which the mark answers without a search.
class LoaderSet {
public:
    bool Contains(const Ref<IAddressableLoader>& loader) const { return Contains(loader.GetHandle()); }
    void Insert(const Ref<IAddressableLoader>& loader) { Insert(loader.GetHandle()); }
    /// Whether it was there.
    bool Erase(const Ref<IAddressableLoader>& loader) { return Erase(loader.GetHandle()); }

    bool Contains(Handle handle) const { return IsMarked(handle.slot) && std::ranges::binary_search(handles, handle); }
    void Insert(Handle handle) {
        const auto at = std::ranges::lower_bound(handles, handle);
        if (at != handles.end() && *at == handle) return;
        handles.insert(at, handle);
        if (handle.slot >= marks.size()) marks.resize(handle.slot + 1);
        marks[handle.slot] = 1;
    }
    bool Erase(Handle handle) {
        if (!IsMarked(handle.slot)) return false;
        const auto at = std::ranges::lower_bound(handles, handle);
        if (at == handles.end() || *at != handle) return false;
        const auto next = handles.erase(at);
        // Handles of one slot lie side by side; one of a loader that has died since may still be held.
        const bool slotHeld = (next != handles.end() && next->slot == handle.slot) ||
                              (next != handles.begin() && std::prev(next)->slot == handle.slot);
        if (!slotHeld) marks[handle.slot] = 0;
        return true;
    }

private:
    bool IsMarked(std::uint32_t slot) const { return slot < marks.size() && marks[slot] != 0; }

    std::vector<Handle> handles;
    /// A byte to a slot, not a bit: a pass asks twice for every loader, and a bit costs several steps more to read.
    std::vector<std::uint8_t> marks;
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

    /// Whether it began an unload.
    bool Unload(Ref<IAddressableLoader> loader);
    /// Whether there was one.
    bool DropJob(Ref<IAddressableLoader> loader);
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
