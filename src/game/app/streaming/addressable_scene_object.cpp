/*
 * Hands the reference to the loader found among its parents, or throws, and keeps one pool id from
 * its first request on.
 */
#include "game/app/streaming/addressable_scene_object.h"

namespace zarv {

void AddressableSceneObject::Register() {
    auto* loader = FindInParents<IAddressableLoader>();
    if (!loader) throw InvalidOperationError("No IAddressableLoader found in parent");
    loader->RegisterReference(this);
}

Guid AddressableSceneObject::PoolId() const {
    if (poolId.IsEmpty()) poolId = Guid::NewGuid();
    return poolId;
}

}  // namespace zarv
