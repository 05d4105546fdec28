#include "engine/physics/physics.h"

#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/physics/bullet_bridge.h"
#include "engine/physics/dynamics_world.h"
#include "engine/physics/trigger_contacts.h"

namespace zarv {
namespace {

constexpr float kLongestRay = 10000;

/// How much wider than a query the search that it makes for those after it is: the player's tentacles each ask, in
/// every step, about a ball a little way from the others'.
constexpr float kKeptSlack = 1.5f;

struct Finding {
    float distance;
    std::uint64_t serial;
    Collider* collider;
};

/// A collider that a kept search found, with what a query tests first, so that most are turned away without reading
/// the entry or its object.
struct Candidate {
    Vec3 leafMin;
    Vec3 leafMax;
    int layer;
    const CollisionWorld::Entry* entry;
};

/// The last search of the tree that an overlap query made, good while the world's revision stands: the tree, the
/// leaves' boxes and the entries' shapes are then as they were. An object's layer is set as it is made, before its
/// colliders come into the world.
struct KeptSearch {
    std::uint64_t worldRevision = 0;
    CollisionWorld::Box reach;
    std::vector<Candidate> candidates;
};

Static<TriggerContacts> contacts;
/// Kept between queries, so that they allocate nothing.
Static<std::vector<Finding>> findings;
Static<KeptSearch> kept;

bool IsOn(LayerMask layers, const CollisionWorld::Entry& entry) {
    return layers.Contains(entry.object->Layer());
}

bool Holds(const CollisionWorld::Box& outer, const btDbvtVolume& inner) {
    return glm::all(glm::lessThanEqual(outer.min, FromBullet(inner.Mins()))) &&
           glm::all(glm::greaterThanEqual(outer.max, FromBullet(inner.Maxs())));
}

/// The candidates that a search of the tree with that volume would find, among others.
std::span<const Candidate> CandidatesFor(const btDbvtVolume& search) {
    CollisionWorld& world = CollisionWorld::Current();
    KeptSearch& last = *kept;
    if (last.worldRevision == world.Revision() && Holds(last.reach, search)) return last.candidates;
    last.worldRevision = world.Revision();
    last.reach = {FromBullet(search.Mins()) - kKeptSlack, FromBullet(search.Maxs()) + kKeptSlack};
    last.candidates.clear();
    for (const CollisionWorld::Entry* entry : world.Near(last.reach)) {
        last.candidates.push_back({entry->leafMin, entry->leafMax, entry->object->Layer(), entry});
    }
    return last.candidates;
}

int Overlap(const CollisionShape& volume, std::span<Ref<Collider>> results, LayerMask layers) {
    findings->clear();
    // A leaf that meets a box meets every box around it, so the tree's own test of each leaf against this query's
    // volume leaves just what a search with it would have found, in another order, which the sort below undoes.
    const btDbvtVolume search =
        btDbvtVolume::FromCE(ToBullet(volume.Bounds().center), ToBullet(volume.Bounds().extents));
    for (const Candidate& candidate : CandidatesFor(search)) {
        if (!layers.Contains(candidate.layer)) continue;
        if (!Intersect(btDbvtVolume::FromMM(ToBullet(candidate.leafMin), ToBullet(candidate.leafMax)), search))
            continue;
        const CollisionWorld::Entry& entry = *candidate.entry;
        if (!Overlaps(volume, entry.shape)) continue;
        findings->push_back({glm::distance(volume.center, entry.shape.center), entry.serial, entry.collider});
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
