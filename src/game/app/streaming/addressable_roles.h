#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/guid.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

#include <type_traits>

namespace zarv {

ZARV_ENUM(AssetLoadingState, None, Loading, Loaded, Unloading, Unloaded);
ZARV_ENUM(SpawnableState, None, Spawned, Despawned);

/// The address of an asset: of a template for a scene object, and otherwise of a picture.
template <class T>
using AssetReference = std::conditional_t<std::is_same_v<T, Object>, Template, Sprite>;

/// Names an asset of which a loader makes copies.
template <class T>
class IHaveReference {
public:
    /// The copies' pool in `RPool`.
    virtual Guid PoolId() const = 0;
    virtual int Count() const = 0;
    virtual const AssetReference<T>& Reference() const = 0;
    virtual bool NeedsPooling() const = 0;
    /// For a reference that is set up after its loader has started. Throws when there is no loader.
    virtual void Register() = 0;

protected:
    virtual ~IHaveReference() = default;
};

/// Content that streaming switches on when the camera is near.
class IAddressableSpawnable {
public:
    virtual SpawnableState State() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

protected:
    virtual ~IAddressableSpawnable() = default;
};

/// Marks whatever takes a loader out of the automatic streaming for a while.
class IAddressableActivator {
protected:
    virtual ~IAddressableActivator() = default;
};

class IHaveDelay {
public:
    /// Seconds for which a loader stays loaded out of range.
    virtual float Delay() const = 0;

protected:
    virtual ~IHaveDelay() = default;
};

/// Makes and releases the copies of one area. A request in the wrong state or mode is ignored, callback and all.
class IAddressableLoader {
public:
    virtual const std::vector<Ref<IAddressableSpawnable>>& Spawnables() const = 0;
    virtual AssetLoadingState LoadingState() const = 0;
    /// The last load was forced by hand, so no automatic unload touches it.
    virtual bool ManualLoad() const = 0;
    /// At height 0.
    virtual Vec3 Position() const = 0;
    /// Widens the distance bands.
    virtual float Offset() const = 0;

    virtual bool GetIfOnlyManual() const = 0;
    virtual std::string GetSceneObjectName() const = 0;

    virtual void LoadAssets(bool isManual, Action onLoaded = {}) = 0;
    virtual void UnloadAssets(bool isManual, Action onUnloaded = {}) = 0;
    virtual void SetManual(bool isManual) = 0;
    virtual void SetOffset(float offset) = 0;
    virtual void RegisterReference(IHaveReference<Object>& reference) = 0;
    /// Makes fresh copies of a reference whose asset has changed, in place of those of it that wait in their pool.
    /// Copies that are out in the world are left as they are.
    virtual void RenewCopies(const IHaveReference<Object>& reference) = 0;
    /// Only scene objects are copied, so a reference to anything else is ignored.
    template <class T>
        requires(!std::is_same_v<T, Object>)
    void RegisterReference(IHaveReference<T>&) {}

protected:
    virtual ~IAddressableLoader() = default;
};

}  // namespace zarv
