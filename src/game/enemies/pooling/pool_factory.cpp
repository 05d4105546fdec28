/*
 * Gives out pooled copies through static calls, so callers need no reference to the factory.
 * `Construct` stores the resolver and the pool table that those calls share, and `OnCreate` builds
 * the pools under the factory's own transform. A spawn looks up the template by name, takes a copy
 * from its pool, then injects it if asked and starts its return timer.
 */
#include "game/enemies/pooling/pool_factory.h"

#include <cmath>

#include "engine/scene/object_pool.h"

namespace zarv {

namespace {

constexpr float kShortestDespawnDelay = 0.0001f;

Static<Ref<Resolver>> objectResolver;
Static<Asset<PoolsScriptable>> poolScriptable;

Template TemplateOf(PoolEnum poolName) {
    // Without the table no name can be looked up, so a spawn that comes before `Construct` throws
    // instead of returning null.
    if (!*poolScriptable) throw InvalidOperationError("a pool was used before the pool factory was injected");
    return (*poolScriptable)->GetPoolItem(poolName);
}

Object* HandOut(Object* copy, bool inject, float despawnAfter) {
    if (!copy) return nullptr;
    if (inject) PoolFactory::InjectDependencies(*copy);
    PoolFactory::DespawnObject(*copy, despawnAfter);
    return copy;
}

}  // namespace

void PoolFactory::Construct(Resolver& resolver) {
    *objectResolver = &resolver;
    *poolScriptable = pool;
    *IPooledSpawner::current = this;
}

void PoolFactory::OnCreate() {
    pool->CreatePool(GetTransform());
}

Object* PoolFactory::Spawn(PoolEnum poolName, Transform* parent, bool inject, float despawnAfter) {
    const Template source = TemplateOf(poolName);
    if (!source) return nullptr;
    return HandOut(ObjectPool::Spawn(source, parent, KeepPose::World), inject, despawnAfter);
}

Object* PoolFactory::Spawn(PoolEnum poolName, Vec3 position, Quat rotation, Transform* parent, bool isWorldPosition,
                           bool inject, float despawnAfter) {
    const Template source = TemplateOf(poolName);
    if (!source) return nullptr;
    Object* copy = ObjectPool::Spawn(source, position, rotation, parent);
    // The same numbers are applied again as a pose relative to the parent: with the parent at x
    // 10, a position of x 2 ends up at x 12 if the parent isn't turned or scaled.
    if (copy && !isWorldPosition) copy->GetTransform().SetLocalPose(position, rotation);
    return HandOut(copy, inject, despawnAfter);
}

void PoolFactory::InjectDependencies(Object& object) {
    (*objectResolver)->Inject(object);
}

void PoolFactory::DespawnObject(Object& object, float despawnAfter) {
    // The default delay of 0 falls below the limit, so such a copy gets no timer and stays out
    // until it is handed back.
    if (std::abs(despawnAfter) > kShortestDespawnDelay) ObjectPool::Despawn(object, despawnAfter);
}

void PoolFactory::ReturnToPool(Object& copy) {
    ObjectPool::Despawn(copy);
}

}  // namespace zarv
