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

LoaderList AutoLoader::GetActiveJobs() const {
    LoaderList waiting;
    for (const auto& [loader, dueTime] : unloadJobs) waiting.push_back(loader);
    return waiting;
}

void AutoLoader::ExcludeLoader(Ref<IAddressableLoader> loader) {
    excludedLoaders.insert(loader);
    unloadJobs.erase(loader);
}

void AutoLoader::IncludeLoader(Ref<IAddressableLoader> loader) {
    excludedLoaders.erase(loader);
    const AssetLoadingState state = loader->LoadingState();
    if (state == AssetLoadingState::Loaded || state == AssetLoadingState::None)
        RecordStatus(loader, state == AssetLoadingState::Loaded);
}

void AutoLoader::ForgetLoader(Ref<IAddressableLoader> loader) {
    excludedLoaders.erase(loader);
    loadedLoaders.erase(loader);
    unloadJobs.erase(loader);
}

void AutoLoader::CheckLoaders() {
    for (std::size_t index = 0; index < loaderRefs.size(); ++index) {
        const Ref<IAddressableLoader> loader = loaderRefs[index];
        if (!loader || excludedLoaders.contains(loader)) continue;
        const DistanceLoadingType verdict = checker.CheckDistance(*loader).loadingType;
        if (verdict == DistanceLoadingType::Unloadable) {
            ScheduleUnload(loader);
            continue;
        }
        unloadJobs.erase(loader);
        if (verdict == DistanceLoadingType::Loadable && loader->LoadingState() == AssetLoadingState::None) Load(loader);
    }
}

void AutoLoader::Load(Ref<IAddressableLoader> loader) {
    loader->LoadAssets(false, WhileAlive(this, [this, loader] { RecordStatus(loader, true); }));
}

void AutoLoader::ScheduleUnload(Ref<IAddressableLoader> loader) {
    if (!loadedLoaders.contains(loader)) return;
    const double dueTime = unloadJobs.try_emplace(loader, Time::Now() + loader->UnloadDelay()).first->second;
    if (!isJobSystemActive || Time::Now() >= dueTime) Unload(loader);
}

void AutoLoader::Unload(Ref<IAddressableLoader> loader) {
    unloadJobs.erase(loader);
    loader->UnloadAssets(false, [this, loader] { RecordStatus(loader, false); });
}

void AutoLoader::RecordStatus(Ref<IAddressableLoader> loader, bool isLoaded) {
    if (isLoaded) {
        loadedLoaders.insert(loader);
    } else {
        loadedLoaders.erase(loader);
    }
    OnLoaderStatusChanged.Invoke(loader, isLoaded);
}

}  // namespace zarv
