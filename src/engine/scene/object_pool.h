#pragma once

#include <deque>
#include <vector>

#include "engine/scene/template.h"

namespace zarv {

/// Implemented by components, anywhere in a pooled copy, that reset themselves between uses.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// After the copy is placed and switched on.
    virtual void OnSpawn() {}
    /// Before it is switched off.
    virtual void OnDespawn() {}
};

/// Keeps the copies of one template for reuse; the idle ones wait under it, switched off. Content places a pool only
/// to preload or limit it: spawning from anything else makes an unlimited pool in the main scene.
class ObjectPool final : public Component {
public:
    static constexpr int kOrder = -1000;

    struct Settings {
        Template source;
        int preload = 0;
        /// The most copies there may be; 0 for no limit.
        int capacity = 0;
        /// Whether a request at full capacity takes back the copy that has been out longest.
        bool recycle = true;
    };

    /// Makes a pool under `parent`.
    static ObjectPool& Create(std::string name, Settings settings, Transform* parent = nullptr);

    /// An active copy in the original's pose, which `keep` takes as local or as world. Null only when the pool is full
    /// and does not recycle.
    static Object* Spawn(const Object& original, Transform* parent = nullptr, KeepPose keep = KeepPose::Local);
    static Object* Spawn(const Template& source, Transform* parent = nullptr, KeepPose keep = KeepPose::Local) {
        return Spawn(source.Prototype(), parent, keep);
    }
    /// The same at a world pose.
    static Object* Spawn(const Object& original, Vec3 position, Quat rotation, Transform* parent = nullptr);
    static Object* Spawn(const Template& source, Vec3 position, Quat rotation, Transform* parent = nullptr) {
        return Spawn(source.Prototype(), position, rotation, parent);
    }

    /// Takes a copy back, now or after scaled seconds; an earlier return cancels a delayed one. A copy that is already
    /// back is left alone, and an object from no pool is destroyed.
    static void Despawn(Object& copy, float delay = 0);

    void Describe(Fields& fields) override;
    void OnCreate() override;

    int IdleCount() const;
    int SpawnedCount() const;

private:
    static ObjectPool& For(const Object& original);

    void Adopt(const Object& copied);
    Object& MakeCopy();
    /// An idle, new or recycled copy, still switched off and in the original's local pose under `parent`.
    Object* Take(Transform* parent);
    void TakeBack(Object& copy);
    Task<> TakeBackLater(Ref<Object> copy, float delay);

    Settings settings;
    Ref<const Object> original;
    std::vector<Ref<Object>> idle;
    /// Longest out first.
    std::deque<Ref<Object>> spawned;
};

}  // namespace zarv
