/*
 * Puts events around the instantiating and releasing of templates, and leaves the work itself to
 * three shared services. The awaited forms raise the loading event, wait for the service and then
 * raise the loaded event, while a release is announced before and after the call. Events and
 * services are static members of a template, so there is one set per `T`, and a listener for one
 * type hears nothing of another.
 */
#pragma once

#include "engine/core/event.h"
#include "game/app/streaming/asset_services.h"

namespace zarv {

/// The front of the asset services for one type, which announces what it copies and releases.
template <class T>
class RMemoryLoader {
public:
    static inline Event<const Template&> OnAssetLoading;
    static inline Event<const Template&> OnAssetLoaded;
    static inline Event<const Template&> OnAssetReleasing;
    static inline Event<const Template&> OnAssetReleased;

    /// Loads the template itself, unannounced.
    static Task<const T*> CreateAsset(Template reference) { return kLoader.LoadAssetAsync(std::move(reference)); }

    // The template comes by value, as the coroutine needs it again for the second event, when the
    // caller's own may be gone. If the service throws, `OnAssetLoaded` is not raised.
    static Task<Ref<T>> CreateAndInstantiateAsset(Template reference, Vec3 position, Quat rotation,
                                                  Ref<Transform> parent) {
        OnAssetLoading.Invoke(reference);
        const Ref<T> copy = co_await kInstantiator.InstantiateAssetAsync(reference, position, rotation, parent);
        OnAssetLoaded.Invoke(reference);
        co_return copy;
    }

    static Task<std::vector<Ref<T>>> CreateAndInstantiateAssets(Template reference, int count) {
        // Returns before the first event, so that a listener is not told of a load that makes
        // nothing.
        if (count < 1) co_return {};
        OnAssetLoading.Invoke(reference);
        std::vector<Ref<T>> copies = co_await kInstantiator.InstantiateAssetsAsync(reference, count);
        OnAssetLoaded.Invoke(reference);
        co_return copies;
    }

    /// Raises both loading events at once, before the copy exists.
    static void InstantiateAsset(const Template& reference, std::function<void(T*)> onComplete, Vec3 position,
                                 Quat rotation, Transform& parent) {
        OnAssetLoading.Invoke(reference);
        kInstantiator.InstantiateAsset(reference, std::move(onComplete), position, rotation, parent);
        OnAssetLoaded.Invoke(reference);
    }

    // `destroy` is passed on to the releaser; both events are raised whichever way it is set.
    static void ReleaseAsset(const Template& reference, bool destroy) {
        OnAssetReleasing.Invoke(reference);
        kReleaser.ReleaseAsset(reference, destroy);
        OnAssetReleased.Invoke(reference);
    }

private:
    static inline const AssetLoader<T> kLoader;
    static inline const AssetInstantiator<T> kInstantiator;
    static inline const AssetReleaser<T> kReleaser;
};

}  // namespace zarv
