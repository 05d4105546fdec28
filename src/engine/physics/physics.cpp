#include "engine/physics/physics.h"

#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/physics/dynamics_world.h"
#include "engine/physics/trigger_contacts.h"

namespace zarv {
namespace {

constexpr float kLongestRay = 10000;

struct Finding {
    float distance;
    std::uint64_t serial;
    Collider* collider;
};

Static<TriggerContacts> contacts;
/// Kept between queries, so that they allocate nothing.
Static<std::vector<Finding>> findings;

bool IsOn(LayerMask layers, const CollisionWorld::Entry& entry) {
    return layers.Contains(entry.object->Layer());
}

int Overlap(const CollisionShape& volume, std::span<Ref<Collider>> results, LayerMask layers) {
    findings->clear();
    for (const CollisionWorld::Entry* entry : CollisionWorld::Current().Near(volume.Bounds())) {
        if (!IsOn(layers, *entry) || !Overlaps(volume, entry->shape)) continue;
        findings->push_back({glm::distance(volume.center, entry->shape.center), entry->serial, entry->collider});
    }
    std::ranges::sort(*findings, {}, [](const Finding& each) { return std::pair(each.distance, each.serial); });
    const std::size_t count = std::min(findings->size(), results.size());
    for (std::size_t i = 0; i < count; ++i) results[i] = (*findings)[i].collider;
    return static_cast<int>(count);
}

}  // namespace

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> results, LayerMask layers) {
    return Overlap({.center = center, .radius = radius}, results, layers);
}

int Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::span<Ref<Collider>> results,
                        LayerMask layers) {
    return Overlap({center, rotation, halfExtents}, results, layers);
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    const Vec3 heading = Normalized(direction);
    float reach = std::min(maxDistance, kLongestRay);
    if (heading == Vec3(0) || reach <= 0) return {};

    std::optional<RaycastHit> nearest;
    for (const CollisionWorld::Entry* entry : CollisionWorld::Current().Along(origin, origin + heading * reach)) {
        if (!IsOn(layers, *entry)) continue;
        if (const std::optional<ShapeHit> hit = CastRay(entry->shape, origin, heading, reach)) {
            reach = hit->distance;
            nearest = RaycastHit{entry->collider, origin + heading * reach, hit->normal, reach};
        }
    }
    return nearest;
}

void Physics::SyncTransforms() {
    CollisionWorld::Current().Sync();
}

void Physics::Step() {
    CollisionWorld& world = CollisionWorld::Current();
    DynamicsWorld::Step(world, Time::kFixedStep);
    world.Sync();
    contacts->Step(world);
}

}  // namespace zarv
