/*
 * Makes copies of the assets that its children refer to, and later releases them. `LoadAssets`
 * asks for each copy through `MakeCopy`, and `OnCopyMade` collects the results and counts
 * `copiesToCome` down; at zero the state becomes `Loaded`. `RenewCopies` and `UnloadAssets` act
 * only in that state.
 */
#include "game/app/streaming/addressable_loader.h"

#include <algorithm>

#include "game/app/streaming/addressable_system.h"
#include "game/app/streaming/r_memory_loader.h"
#include "game/app/streaming/r_pool.h"
#include "game/framework/extensions/list_extensions.h"

namespace zarv {

void AddressableLoader::OnStart() {
    for (auto* reference : FindAllInChildren<IHaveReference<Object>>(Search::IncludeInactive))
        RegisterReference(*reference);
    const auto found = FindAllInChildren<IAddressableSpawnable>();
    spawnables.assign(found.begin(), found.end());
    // Registered last, when both lists are already filled.
    if (!loadOnlyManually) AddressableSystem::Instance()->RegisterLoader(this);
}

void AddressableLoader::OnDestroy() {
    if (!AddressableSystem::IsShuttingDown()) AddressableSystem::Instance()->UnregisterLoader(this);
}

void AddressableLoader::RegisterReference(IHaveReference<Object>& reference) {
    AddIfNotExists(references, reference);
}

void AddressableLoader::LoadAssets(bool isManual, Action onLoaded) {
    if ((loadOnlyManually && !isManual) || state != AssetLoadingState::None) return;
    manualLoad = isManual;
    // References whose owners have gone since they were registered are dropped before the loop
    // uses them.
    std::erase(references, nullptr);
    for (const Reference& reference : references) {
        for (int index = 0; index < reference->Count(); ++index) MakeCopy(reference);
    }
    if (copiesToCome == 0) return;
    state = AssetLoadingState::Loading;
    onAllLoaded = std::move(onLoaded);
}

void AddressableLoader::MakeCopy(const Reference& reference) {
    const auto onMade = WhileAlive(this, [this, reference](Object* copy) { OnCopyMade(reference, copy); });
    // Counted before the request, so the count is right even if the copy comes back at once.
    ++copiesToCome;
    RMemoryLoader<Object>::InstantiateAsset(reference->Reference(), onMade, Position(), kNoRotation, GetTransform());
}

void AddressableLoader::RenewCopies(const IHaveReference<Object>& reference) {
    if (state != AssetLoadingState::Loaded) return;
    const auto registered =
        std::ranges::find_if(references, [&reference](const Reference& each) { return each.Get() == &reference; });
    if (registered == references.end()) return;
    const Guid poolId = reference.PoolId();
    int renewed = 0;
    std::erase_if(copies, [&](const Copy& copy) {
        // Copies in use are left alone. Of three copies with one active, two are released and two
        // are made anew.
        if (copy.poolId != poolId || !copy.object || copy.object->ActiveSelf()) return false;
        RPool::RemoveFromPool(copy.poolId, *copy.object, false);
        AssetReleaser<Object>().ReleaseAsset(*copy.object, /*destroy=*/true);
        ++renewed;
        return true;
    });
    for (int index = 0; index < renewed; ++index) MakeCopy(*registered);
}

void AddressableLoader::OnCopyMade(Reference reference, Object* copy) {
    // The reference went while its copy was being made, so there is no pool id to file the copy
    // under.
    if (copy && !reference) {
        Destroy(*copy);
    } else if (copy) {
        if (reference->NeedsPooling()) RPool::AddToPool(reference->PoolId(), *copy, false);
        copies.push_back({copy, reference->PoolId()});
    }
    // A copy that failed to arrive is counted too, or the loader would stay in `Loading`.
    if (--copiesToCome > 0) return;
    state = AssetLoadingState::Loaded;
    // Emptied before it is called, so it runs once, and copies made by a later renewal do not run
    // it again.
    if (const Action onLoaded = std::exchange(onAllLoaded, nullptr)) onLoaded();
}

void AddressableLoader::UnloadAssets(bool isManual, Action onUnloaded) {
    // The kind of unload must match both the loader's setting and the way the assets were loaded.
    if (isManual != loadOnlyManually || isManual != ManualLoad() || state != AssetLoadingState::Loaded) return;
    state = AssetLoadingState::Unloading;
    for (const Copy& copy : std::exchange(copies, {})) {
        if (!copy.object) continue;
        // Taken out of the pool before it is destroyed, so the pool does not keep a dead copy.
        RPool::RemoveFromPool(copy.poolId, *copy.object, false);
        AssetReleaser<Object>().ReleaseAsset(*copy.object, /*destroy=*/true);
    }
    // Set before the callback, which may therefore ask for a new load.
    state = AssetLoadingState::None;
    if (onUnloaded) onUnloaded();
}

}  // namespace zarv
