#pragma once

#include <vector>

#include "engine/core/guid.h"
#include "engine/scene/object.h"

namespace zarv {

/// Pools of objects that exist already. A pool only moves them between its available and its active list, and
/// switches them on and off; destroyed objects drop out.
class RPool {
public:
    static void AddToPool(Guid poolId, Object& object, bool isActiveSelf);
    /// The object that has been available longest, or null.
    static Object* Spawn(Guid poolId);
    /// Hands out all that are available, and returns all that are active.
    static std::vector<Ref<Object>> SpawnAll(Guid poolId);
    /// Leaves alone an object that no pool has handed out.
    static void Despawn(Object& object);
    static void DespawnAll(Guid poolId);
    /// Destroys every object of the pool.
    static void ClearPool(Guid poolId);
    static void RemoveFromPool(Guid poolId, Object& object, bool destroy);
};

}  // namespace zarv
