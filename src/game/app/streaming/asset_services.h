#pragma once

#include <vector>

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"

// Loading, copying and releasing templates without holding up the frame. `T` is `Object`, or a component of the
// template's root; the result is null when the root has none. A broken template fails the task.
namespace zarv {

/// Many copies that are asked for together arrive this many at a time.
inline constexpr int kCopiesPerFrame = 8;

namespace detail {

/// In the first later frame that has room for it. Cancelled when the parent is destroyed meanwhile.
Task<Ref<Object>> MakeCopy(Template reference, Vec3 position, Quat rotation, Ref<Transform> parent);

template <class T, class Root>
auto* RootAs(Root& root) {
    if constexpr (std::is_same_v<T, Object>) {
        return &root;
    } else {
        return root.template Find<T>();
    }
}

}  // namespace detail

template <class T>
class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;

    /// The template itself, which belongs to no scene.
    virtual Task<const T*> LoadAssetAsync(Template reference) const = 0;
    virtual Task<std::vector<const T*>> LoadAssetsAsync(Template reference, int count) const = 0;
};

template <class T>
class IAssetInstantiator {
public:
    using Callback = std::function<void(T*)>;

    virtual ~IAssetInstantiator() = default;

    /// `onComplete` gets null for a copy that failed, which is logged.
    virtual void InstantiateAsset(Template reference, Callback onComplete, Vec3 position, Quat rotation,
                                  Transform& parent) const = 0;
    virtual Task<Ref<T>> InstantiateAssetAsync(Template reference, Vec3 position, Quat rotation,
                                               Ref<Transform> parent) const = 0;
    /// One after the other, at the origin and without a parent.
    virtual Task<std::vector<Ref<T>>> InstantiateAssetsAsync(Template reference, int count) const = 0;
};

template <class T>
class IAssetReleaser {
public:
    virtual ~IAssetReleaser() = default;

    /// Switches a copy off, and destroys it when asked to.
    virtual void ReleaseAsset(T& copy, bool destroy) const = 0;
    virtual void ReleaseAsset(const Template& reference, bool destroy) const = 0;
};

template <class T>
class AssetLoader final : public IAssetLoader<T> {
public:
    Task<const T*> LoadAssetAsync(Template reference) const override {
        co_await NextFrame();
        co_return detail::RootAs<T>(reference.Prototype());
    }

    Task<std::vector<const T*>> LoadAssetsAsync(Template reference, int count) const override {
        std::vector<const T*> assets;
        while (std::ssize(assets) < count) assets.push_back(co_await LoadAssetAsync(reference));
        co_return assets;
    }
};

template <class T>
class AssetInstantiator final : public IAssetInstantiator<T> {
public:
    using typename IAssetInstantiator<T>::Callback;

    void InstantiateAsset(Template reference, Callback onComplete, Vec3 position, Quat rotation,
                          Transform& parent) const override {
        parent.Run(Deliver(InstantiateAssetAsync(reference, position, rotation, parent), reference.Address(),
                           std::move(onComplete)));
    }

    Task<Ref<T>> InstantiateAssetAsync(Template reference, Vec3 position, Quat rotation,
                                       Ref<Transform> parent) const override {
        const Ref<Object> copy = co_await detail::MakeCopy(reference, position, rotation, parent);
        co_return detail::RootAs<T>(*copy);
    }

    Task<std::vector<Ref<T>>> InstantiateAssetsAsync(Template reference, int count) const override {
        std::vector<Ref<T>> copies;
        while (std::ssize(copies) < count)
            copies.push_back(co_await InstantiateAssetAsync(reference, Vec3(0), kNoRotation, nullptr));
        co_return copies;
    }

private:
    static Task<> Deliver(Task<Ref<T>> making, std::string address, Callback onComplete) {
        Ref<T> copy;
        try {
            copy = co_await making;
        } catch (const std::exception&) {
            Log::CurrentException("The copy of " + address);
        }
        onComplete(copy.Get());
    }
};

template <class T>
class AssetReleaser final : public IAssetReleaser<T> {
public:
    void ReleaseAsset(T& copy, bool destroy) const override {
        copy.GetObject().SetActive(false);
        if (destroy) Destroy(copy.GetObject());
    }

    /// A loaded template is small and shared by all its users, so the engine keeps it until shutdown.
    void ReleaseAsset(const Template&, bool) const override {}
};

}  // namespace zarv
