#pragma once

#include "game/app/bridges/pooled_spawner.h"
#include "game/enemies/pooling/pools_scriptable.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Hands out the short-lived objects of the whole game by the name of their pool. A copy goes back by itself after
/// `despawnAfter` seconds, or, when that is 0, when its user gives it to `ObjectPool::Despawn`.
class PoolFactory : public RBehaviour, public IPooledSpawner {
public:
    /// The pools exist before anything else is created.
    static constexpr int kOrder = -1000;

    void Describe(Fields& fields) override { fields("pool", pool); }
    void Construct(Resolver& resolver);
    void OnCreate() override;

    /// An active copy that keeps the template's world pose. Null when the table has no template of that name, or its
    /// pool is exhausted.
    static Object* Spawn(PoolEnum poolName, Transform* parent, bool inject = false, float despawnAfter = 0);
    static Object* Spawn(PoolEnum poolName, Vec3 position, Quat rotation, Transform* parent = nullptr,
                         bool isWorldPosition = true, bool inject = false, float despawnAfter = 0);

    static void InjectDependencies(Object& object);
    static void DespawnObject(Object& object, float despawnAfter);

    Object* TakeFromPool(PoolEnum poolName, Transform& parent) override { return Spawn(poolName, &parent); }
    void ReturnToPool(Object& copy) override;

private:
    Asset<PoolsScriptable> pool;
};

}  // namespace zarv
