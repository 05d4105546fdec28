#pragma once

#include "engine/render/bitmap.h"
#include "game/app/streaming/addressable_roles.h"

namespace zarv {

/// Asks the loader above it for copies of an asset.
template <class T>
class ReferenceBase : public Component, public IHaveReference<T> {
public:
    void Describe(Fields& fields) override {
        fields("reference", reference)("needsPooling", needsPooling)("count", count);
    }

    void Register() override {
        auto* loader = FindInParents<IAddressableLoader>();
        if (!loader) throw InvalidOperationError("No IAddressableLoader found in parent");
        loader->RegisterReference(*this);
    }

    Guid PoolId() const override {
        if (poolId.IsEmpty()) poolId = Guid::NewGuid();
        return poolId;
    }
    int Count() const override { return count; }
    const AssetReference<T>& Reference() const override { return reference; }
    bool NeedsPooling() const override { return needsPooling; }

    AssetReference<T> reference;
    bool needsPooling = true;
    int count = 1;

private:
    /// Drawn on first use, so that loading a template takes no random numbers.
    mutable Guid poolId;
};

class AddressableSceneObject : public ReferenceBase<Object> {};
class AddressableSprite : public ReferenceBase<Sprite> {};
class AddressableTexture : public ReferenceBase<Bitmap> {};

}  // namespace zarv
