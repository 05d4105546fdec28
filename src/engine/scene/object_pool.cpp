/*
 * Lends out copies of an object and takes them back for reuse. Spawn finds or makes the original's
 * pool through a shared map, Take picks a copy and resets its pose, and Activate switches it on
 * before OnSpawn; Despawn goes the other way through TakeBack. Copies are held by Ref and may be
 * destroyed while still listed, so dead entries are dropped before a copy is picked.
 */
#include "engine/scene/object_pool.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/core/static.h"

namespace zarv {
namespace {

/// Marks a copy with the pool it came from.
struct PoolMember final : Component {
    Ref<ObjectPool> pool;
    /// Counts the returns, so that a delayed one can tell that it is out of date.
    int returns = 0;
    // True from Take to TakeBack; it makes a second return do nothing.
    bool isOut = false;
};

Static<std::unordered_map<Ref<const Object>, Ref<ObjectPool>>> poolByOriginal;

bool IsAlive(const Ref<Object>& copy) {
    return static_cast<bool>(copy);
}

void Tell(Object& copy, void (IPoolable::*notification)()) {
    for (IPoolable* poolable : copy.FindAllInChildren<IPoolable>(Search::IncludeInactive)) {
        dynamic_cast<Component&>(*poolable).Guard([&] { (poolable->*notification)(); });
    }
}

Object* Activate(Object* copy) {
    copy->SetActive(true);
    Tell(*copy, &IPoolable::OnSpawn);
    return copy;
}

}  // namespace

ObjectPool& ObjectPool::Create(std::string name, Settings settings, Transform* parent) {
    // The settings must be in place before OnCreate, which preloads from them.
    return Object::Create(std::move(name), parent).Add<ObjectPool>([&](ObjectPool& pool) { pool.settings = settings; });
}

Object* ObjectPool::Spawn(const Object& original, Transform* parent, KeepPose keep) {
    // For a world pose the copy is first taken without a parent, so that the original's local pose
    // becomes its world pose, and is attached afterwards.
    Object* copy = For(original).Take(keep == KeepPose::Local ? parent : nullptr);
    if (!copy) return nullptr;
    if (keep == KeepPose::World) copy->GetTransform().SetParent(parent, keep);
    return Activate(copy);
}

Object* ObjectPool::Spawn(const Object& original, Vec3 position, Quat rotation, Transform* parent) {
    Object* copy = For(original).Take(parent);
    if (!copy) return nullptr;
    copy->GetTransform().SetPose(position, rotation);
    return Activate(copy);
}

void ObjectPool::Despawn(Object& copy, float delay) {
    const PoolMember* member = copy.Find<PoolMember>();
    if (!member || !member->pool) {
        Destroy(copy, delay);
    } else if (delay <= 0) {
        member->pool->TakeBack(copy);
    } else if (member->isOut) {
        member->pool->TakeBackLater(copy, delay).Forget();
    }
}

void ObjectPool::Describe(Fields& fields) {
    fields("template", settings.source)("preload", settings.preload)("capacity", settings.capacity);
    fields("recycle", settings.recycle);
}

void ObjectPool::OnCreate() {
    if (!settings.source) return;
    Adopt(settings.source.Prototype());
    // A preload of 10 with a capacity of 4 makes 4 copies; a capacity of 0 leaves the preload as
    // it is.
    const int count = settings.capacity > 0 ? std::min(settings.preload, settings.capacity) : settings.preload;
    for (int i = 0; i < count; ++i) idle.emplace_back(MakeCopy());
}

int ObjectPool::IdleCount() const {
    return static_cast<int>(std::ranges::count_if(idle, IsAlive));
}

int ObjectPool::SpawnedCount() const {
    return static_cast<int>(std::ranges::count_if(spawned, IsAlive));
}

ObjectPool& ObjectPool::For(const Object& original) {
    // Looking up with [] leaves an empty entry when the original is unknown. The sweep below drops
    // it, along with those whose original or pool is gone.
    if (const Ref<ObjectPool> known = (*poolByOriginal)[original]) return *known;
    std::erase_if(*poolByOriginal, [](const auto& entry) { return !entry.first || !entry.second; });
    ObjectPool& pool = Create("Pool_" + original.Name(), {});
    pool.Adopt(original);
    return pool;
}

void ObjectPool::Adopt(const Object& copied) {
    original = copied;
    (*poolByOriginal)[original] = this;
}

Object& ObjectPool::MakeCopy() {
    Object& copy = InstantiateInactive(*original, &GetTransform());
    // The copy of a pooled copy comes with a mark already.
    PoolMember* inherited = copy.Find<PoolMember>();
    (inherited ? *inherited : copy.Add<PoolMember>()).pool = this;
    return copy;
}

Object* ObjectPool::Take(Transform* parent) {
    while (!idle.empty() && !idle.back()) idle.pop_back();
    if (idle.empty()) {
        // Destroyed copies must not count towards the capacity or be recycled.
        std::erase_if(spawned, std::not_fn(IsAlive));
        if (settings.capacity <= 0 || std::ssize(spawned) < settings.capacity) {
            idle.emplace_back(MakeCopy());
        } else if (settings.recycle) {
            // A capacity above 0 has been reached here, so `spawned` has a front, and TakeBack
            // puts that copy into `idle` for the code below.
            TakeBack(*spawned.front());
        }
    }
    if (idle.empty()) return nullptr;

    Object& copy = *idle.back();
    idle.pop_back();
    spawned.emplace_back(copy);
    copy.Require<PoolMember>().isOut = true;

    const Transform& pose = original->GetTransform();
    copy.GetTransform().SetParent(parent, KeepPose::Local);
    copy.GetTransform().SetLocalPose(pose.LocalPosition(), pose.LocalRotation());
    copy.GetTransform().SetLocalScale(pose.LocalScale());
    return &copy;
}

void ObjectPool::TakeBack(Object& copy) {
    PoolMember& member = copy.Require<PoolMember>();
    // Cleared before the callbacks, so a Despawn from inside OnDespawn ends here.
    if (!std::exchange(member.isOut, false)) return;
    ++member.returns;
    std::erase(spawned, Ref<Object>(copy));
    Tell(copy, &IPoolable::OnDespawn);
    copy.SetActive(false);
    copy.GetTransform().SetParent(&GetTransform(), KeepPose::Local);
    // Listed last, so that a Spawn made by those callbacks cannot be given this copy half
    // returned.
    idle.emplace_back(copy);
}

Task<> ObjectPool::TakeBackLater(Ref<Object> copy, float delay) {
    // If the count is 3 now and the copy comes back early, it is 4 after the wait, and the delayed
    // return does nothing even if the copy is out again.
    const int returns = copy->Require<PoolMember>().returns;
    co_await Delay(delay, Clock::Scaled);
    if (copy && copy->Require<PoolMember>().returns == returns) TakeBack(*copy);
}

}  // namespace zarv
