#pragma once

#include "engine/core/static.h"
#include "engine/scene/object.h"
#include "game/vocabulary/pool_enum.h"

namespace zarv {

/// The pools of short-lived objects, for the features that lie below them.
class IPooledSpawner {
public:
    /// The pool factory puts itself here when it is injected.
    static inline Static<Ref<IPooledSpawner>> current;

    /// An active copy under the parent, or null when the pool has none to give.
    virtual Object* TakeFromPool(PoolEnum pool, Transform& parent) = 0;
    virtual void ReturnToPool(Object& copy) = 0;

protected:
    virtual ~IPooledSpawner() = default;
};

}  // namespace zarv
