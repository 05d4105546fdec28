#include "engine/physics/physics.h"

#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/physics/bullet_bridge.h"
#include "engine/physics/dynamics_world.h"
#include "engine/physics/trigger_contacts.h"

namespace zarv {
namespace {

constexpr float kLongestRay = 10000;

/// How much wider than a query the search that it keeps for those after it is: the player's tentacles each ask, in
/// every step, about a ball a little way from the others', and the creature carries them on from step to step.
constexpr float kKeptSlack = 3;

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

bool Holds(const CollisionWorld::Box& outer, const btDbvtVolume& inner) {
    return glm::all(glm::lessThanEqual(outer.min, FromBullet(inner.Mins()))) &&
           glm::all(glm::greaterThanEqual(outer.max, FromBullet(inner.Maxs())));
}

/// Those that a search of the tree with that volume would find, among others. The world keeps the search up to date
/// as its leaves change, so it holds from step to step for as long as the queries stay inside it.
const CollisionWorld::Followed& CandidatesFor(CollisionWorld& world, const btDbvtVolume& search) {
    CollisionWorld::Followed& kept = world.Follower(CollisionWorld::kOverlapFollower);
    if (!kept.holds || !Holds(kept.reach, search)) {
        world.Follow(kept, {FromBullet(search.Mins()) - kKeptSlack, FromBullet(search.Maxs()) + kKeptSlack});
    }
    return kept;
}

int Overlap(const CollisionShape& volume, std::span<Ref<Collider>> results, LayerMask layers) {
    findings->clear();
    // A leaf that meets a box meets every box around it, so the tree's own test of each leaf against this query's
    // volume leaves just what a search with it would have found, in another order, which the sort below undoes.
    const btDbvtVolume search =
        btDbvtVolume::FromCE(ToBullet(volume.Bounds().center), ToBullet(volume.Bounds().extents));
    CollisionWorld& world = CollisionWorld::Current();
    const std::vector<CollisionWorld::Entry>& entries = world.Entries();
    for (const std::uint32_t place : CandidatesFor(world, search).found) {
        const CollisionWorld::Entry& entry = entries[place];
        if (!Intersect(btDbvtVolume::FromMM(ToBullet(entry.leafMin), ToBullet(entry.leafMax)), search)) continue;
        // Read afresh: an object may change its layer while its colliders are in the world.
        if (!IsOn(layers, entry)) continue;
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
