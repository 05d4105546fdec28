#include "engine/physics/collision_world.h"

#include <array>
#include <bit>
#include <cstddef>
#include <utility>

#include "engine/core/static.h"
#include "engine/physics/bullet_bridge.h"
#include "engine/scene/component_type.h"
#include "engine/scene/hierarchy_revision.h"

namespace zarv {
namespace {

/// A collider may stray this far before its place in the tree changes.
constexpr float kTreeSlack = 0.75f;
/// A round's changed leaves are a handful; past this many, as when a scene comes, searching afresh costs less.
constexpr std::size_t kMostChangedLeaves = 128;

Static<CollisionWorld> current;
/// The last revision given to any world. It never starts again, not even with a new application.
std::uint64_t lastRevision = 0;

// Catching up with a collider that only moved reads the entry's first two lines, which end with the leaf's box; a
// contact pass reads that box and the third line, which begins with what tells whether two colliders make contact.
static_assert(offsetof(CollisionWorld::Entry, leafMin) >= 64);
static_assert(offsetof(CollisionWorld::Entry, leafMax) + sizeof(Vec3) <= 128);
static_assert(offsetof(CollisionWorld::Entry, transform) == 128);
static_assert(offsetof(CollisionWorld::Entry, trigger) < 192);

/// A leaf holds its entry's place in the list, so that a search reaches the entry without reading the collider.
void* PlaceAsData(std::size_t place) {
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(place));
}

btDbvtVolume VolumeOf(WorldBounds bounds) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
}

bool HasTriggerCallbacks(const Object& object) {
    return std::ranges::any_of(object.Components(),
                               [](const ComponentSlot& each) { return each.component->Type().hearsTriggers; });
}

/// Bit for bit, so that a shape counts as the same only when every sum made from it comes out the same.
bool SameShape(const CollisionShape& first, const CollisionShape& second) {
    using Bits = std::array<std::uint32_t, 11>;
    const auto bits = [](const CollisionShape& shape) {
        return std::bit_cast<Bits>(std::array{shape.center.x, shape.center.y, shape.center.z, shape.rotation.w,
                                              shape.rotation.x, shape.rotation.y, shape.rotation.z, shape.halfExtents.x,
                                              shape.halfExtents.y, shape.halfExtents.z, shape.radius});
    };
    const Bits firstBits = bits(first);
    const Bits secondBits = bits(second);
    // Almost every shape that is caught up with has moved, so the whole of both is read without a branch or a call.
    std::uint32_t differences = 0;
    for (std::size_t i = 0; i < firstBits.size(); ++i) differences |= firstBits[i] ^ secondBits[i];
    return differences == 0;
}

/// Whether the two hold the same floats to the bit: a zero of the other sign differs, and a NaN is its own.
template <class Value>
bool SameBits(const Value& first, const Value& second) {
    for (glm::length_t i = 0; i < Value::length(); ++i) {
        if (std::bit_cast<std::uint32_t>(first[i]) != std::bit_cast<std::uint32_t>(second[i])) return false;
    }
    return true;
}

/// As the tree tests a leaf against a search: boxes that only touch meet.
bool BoxesMeet(const CollisionWorld::Box& first, const CollisionWorld::Box& second) {
    return !glm::any(glm::lessThan(first.max, second.min)) && !glm::any(glm::lessThan(second.max, first.min));
}

}  // namespace

struct CollisionWorld::Gatherer : btDbvt::ICollide {
    explicit Gatherer(const std::vector<Entry>& entries) : entries(entries) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        found.push_back(&entries[reinterpret_cast<std::uintptr_t>(leaf->data)]);
    }

    const std::vector<Entry>& entries;
    std::vector<const Entry*> found;
    btNodeStack stack;
};

CollisionWorld& CollisionWorld::Current() {
    return *current;
}

CollisionWorld::CollisionWorld()
    : tree(std::make_unique<btDbvt>()), gatherer(std::make_unique<Gatherer>(entries)), revision(++lastRevision) {}

CollisionWorld::~CollisionWorld() = default;

void CollisionWorld::Add(Collider& collider) {
    revision = ++lastRevision;
    const std::size_t place = entries.size();
    collider.placeInWorld = static_cast<int>(place);
    collider.resized = false;
    collider.remeasure = false;
    const CollisionShape shape = collider.Shape();
    const Transform& transform = collider.GetTransform();
    Entry& entry = entries.emplace_back(Entry{.shape = shape,
                                              .measuredScale = transform.WorldScale(),
                                              .measureTurns = !SameBits(shape.rotation, transform.Rotation()),
                                              .extents = shape.Bounds().extents,
                                              .measuredRotation = transform.Rotation(),
                                              .center = collider.Center(),
                                              .transform = &transform,
                                              .object = &collider.GetObject(),
                                              .serial = ++lastSerial,
                                              .trigger = collider.IsTrigger(),
                                              .collider = &collider});
    changeRounds.push_back(round);
    // Asked, so that the first sync finds out whether the object listens.
    watches.push_back({.transform = &transform, .revision = transform.Revision(), .asked = true});
    shapeRevisions.push_back(0);
    entry.leaf = tree->insert(VolumeOf(entry.Bounds()), PlaceAsData(place));
    KeepLeafBox(entry);
    NoteLeafChange({.place = static_cast<std::uint32_t>(place), .box = {entry.leafMin, entry.leafMax}});
}

void CollisionWorld::Remove(Collider& collider) {
    if (collider.placeInWorld < 0) return;
    revision = ++lastRevision;
    const auto place = static_cast<std::size_t>(collider.placeInWorld);
    const auto lastPlace = static_cast<std::uint32_t>(entries.size() - 1);
    NoteLeafChange({.place = static_cast<std::uint32_t>(place), .lastPlace = lastPlace});
    tree->remove(entries[place].leaf);
    SetListening(static_cast<std::uint32_t>(place), false);
    if (place != lastPlace) {
        const bool lastListens = entries.back().listens;
        SetListening(lastPlace, false);
        Entry& entry = entries[place];
        entry = entries.back();
        watches[place] = watches.back();
        shapeRevisions[place] = shapeRevisions.back();
        changeRounds[place] = changeRounds.back();
        entry.collider->placeInWorld = collider.placeInWorld;
        entry.leaf->data = PlaceAsData(place);
        SetListening(static_cast<std::uint32_t>(place), lastListens);
    }
    entries.pop_back();
    watches.pop_back();
    shapeRevisions.pop_back();
    changeRounds.pop_back();
    collider.placeInWorld = -1;
}

void CollisionWorld::Recheck(const Collider& collider) {
    if (collider.placeInWorld >= 0) watches[static_cast<std::size_t>(collider.placeInWorld)].asked = true;
}

void CollisionWorld::Sync() {
    revision = ++lastRevision;
    // A component that comes or goes changes the shape of its object's transform, and the hierarchy's revision with
    // it. Most steps see no such change, and then the shapes, which lie apart from the revisions, are not read.
    const std::uint64_t hierarchy = HierarchyRevision();
    const bool hierarchyChanged = std::exchange(syncedHierarchy, hierarchy) != hierarchy;
    const std::uint64_t* const shapes = shapeRevisions.data();
    const auto due = [hierarchyChanged, shapes](const Watch& watch, std::size_t place) {
        return watch.asked || watch.transform->Revision() != watch.revision ||
               (hierarchyChanged && watch.transform->ShapeRevision() != shapes[place]);
    };
    // Almost every collider is found as it was, so the loop is kept to those few reads: catching up adds and takes
    // no collider, so the list and its length are read once, and the transforms, which lie elsewhere in memory, are
    // asked for well ahead by a loop of their own that stops short of the end.
    constexpr std::size_t kAhead = 8;
    const Watch* const all = watches.data();
    const std::size_t count = watches.size();
    std::size_t place = 0;
    for (; place + kAhead < count; ++place) {
        __builtin_prefetch(all[place + kAhead].transform);
        if (due(all[place], place)) CatchUp(place, hierarchyChanged);
    }
    for (; place < count; ++place) {
        if (due(all[place], place)) CatchUp(place, hierarchyChanged);
    }
}

void CollisionWorld::CatchUp(std::size_t place, bool hierarchyChanged) {
    Entry& entry = entries[place];
    Watch& watch = watches[place];
    // The collider's own fields change only through its setters and its described fields, and both ask for a look;
    // a collider that only moved is caught up with from its transform and its entry, without reading it or its object.
    if (!std::exchange(watch.asked, false)) {
        if (watch.transform->Revision() != watch.revision) Refresh(entry, watch, false);
        // Only a change of the hierarchy can have changed the transform's shape.
        if (hierarchyChanged && Reshaped(place)) NoteComponents(place);
        return;
    }
    const Collider& collider = *entry.collider;
    entry.center = collider.Center();
    if (collider.resized || watch.transform->Revision() != watch.revision) Refresh(entry, watch, true);
    Reshaped(place);
    NoteComponents(place);
    if (collider.IsTrigger() != entry.trigger) {
        entry.trigger = collider.IsTrigger();
        changeRounds[place] = round;
    }
}

bool CollisionWorld::Reshaped(std::size_t place) {
    const std::uint64_t shapeRevision = watches[place].transform->ShapeRevision();
    return std::exchange(shapeRevisions[place], shapeRevision) != shapeRevision;
}

void CollisionWorld::NoteComponents(std::size_t place) {
    // Components come and go only with a change of the transform's shape.
    Entry& entry = entries[place];
    const Object& object = *entry.object;
    if (object.Components().size() == entry.componentCount) return;
    entry.componentCount = object.Components().size();
    const bool listens = HasTriggerCallbacks(object);
    if (listens != entry.listens) changeRounds[place] = round;
    entry.listens = listens;
    SetListening(static_cast<std::uint32_t>(place), listens);
}

void CollisionWorld::SetListening(std::uint32_t place, bool listens) {
    const auto at = std::ranges::lower_bound(listenerPlaces, place);
    const bool listed = at != listenerPlaces.end() && *at == place;
    if (listens && !listed) listenerPlaces.insert(at, place);
    if (!listens && listed) listenerPlaces.erase(at);
}

void CollisionWorld::Refresh(Entry& entry, Watch& watch, bool asked) {
    const Transform& transform = *watch.transform;
    bool remeasure = false;
    if (asked) {
        Collider& collider = *entry.collider;
        remeasure = collider.resized || collider.remeasure;
        collider.resized = false;
        collider.remeasure = false;
    }
    watch.revision = transform.Revision();
    CollisionShape shape = entry.shape;
    // Many colliders that move keep their rotation and scale, and the measuring reads nothing else of the pose: the
    // rest of the shape, and the extents of its bounds, would come out as they are. Of those that turn, most keep
    // their scale: the measuring gives them the same sizes again, and the transform's rotation unless it turns the
    // shape a way of its own, as a capsule along another axis does.
    const bool turned = !SameBits(transform.Rotation(), entry.measuredRotation);
    const bool measure =
        remeasure || (turned && entry.measureTurns) || !SameBits(transform.WorldScale(), entry.measuredScale);
    if (measure) {
        shape = entry.collider->Shape();
        entry.measureTurns = !SameBits(shape.rotation, transform.Rotation());
        entry.measuredScale = transform.WorldScale();
    } else {
        shape.center = Collider::WorldCenterOf(transform, entry.center);
        if (turned) shape.rotation = transform.Rotation();
    }
    entry.measuredRotation = transform.Rotation();
    // A transform that was set to where it already was moves nothing.
    if (SameShape(shape, entry.shape)) return;
    // The bounds are centred on the shape, so only a shape that was measured or turned has new extents.
    if (measure || turned) entry.extents = shape.Bounds().extents;
    entry.shape = shape;
    const auto place = static_cast<std::uint32_t>(&entry - entries.data());
    changeRounds[place] = round;
    btDbvtVolume volume = VolumeOf(entry.Bounds());
    // The tree would make the same test, but it would first have to fetch the leaf.
    if (glm::all(glm::lessThanEqual(entry.leafMin, FromBullet(volume.Mins()))) &&
        glm::all(glm::greaterThanEqual(entry.leafMax, FromBullet(volume.Maxs())))) {
        return;
    }
    const Box before{entry.leafMin, entry.leafMax};
    tree->update(entry.leaf, volume, kTreeSlack);
    KeepLeafBox(entry);
    NoteLeafChange({.place = place, .box = {entry.leafMin, entry.leafMax}, .before = before});
}

void CollisionWorld::KeepLeafBox(Entry& entry) {
    entry.leafMin = FromBullet(entry.leaf->volume.Mins());
    entry.leafMax = FromBullet(entry.leaf->volume.Maxs());
}

void CollisionWorld::NoteLeafChange(LeafChange change) {
    for (const std::unique_ptr<Followed>& search : followers) {
        if (search->holds) FollowLeafChange(*search, change);
    }
    if (manyLeavesChanged) return;
    if (leafChanges.size() == kMostChangedLeaves) {
        manyLeavesChanged = true;
        leafChanges.clear();
        return;
    }
    leafChanges.push_back(change);
}

void CollisionWorld::FollowLeafChange(Followed& search, const LeafChange& change) {
    std::vector<std::uint32_t>& found = search.found;
    const auto at = std::ranges::find(found, change.place);
    if (change.lastPlace) {
        // The last entry takes the place of the one that goes.
        if (at != found.end()) {
            *at = found.back();
            found.pop_back();
        }
        const auto moved = std::ranges::find(found, *change.lastPlace);
        if (moved != found.end()) *moved = change.place;
    } else if (BoxesMeet(change.box, search.reach)) {
        if (at == found.end()) found.push_back(change.place);
    } else if (at != found.end()) {
        *at = found.back();
        found.pop_back();
    }
}

CollisionWorld::Followed& CollisionWorld::Follower(std::size_t slot) {
    while (followers.size() <= slot) followers.push_back(std::make_unique<Followed>());
    return *followers[slot];
}

void CollisionWorld::Follow(Followed& search, Box reach) {
    search.reach = reach;
    search.found.clear();
    for (const Entry* entry : Near(reach)) {
        search.found.push_back(static_cast<std::uint32_t>(entry - entries.data()));
    }
    search.holds = true;
}

void CollisionWorld::EndRound() {
    ++round;
    leafChanges.clear();
    manyLeavesChanged = false;
}

std::uint64_t CollisionWorld::SerialOf(const Collider* collider) const {
    return collider && collider->placeInWorld >= 0 ? entries[collider->placeInWorld].serial : 0;
}

const std::vector<const CollisionWorld::Entry*>& CollisionWorld::Near(WorldBounds bounds) {
    gatherer->found.clear();
    tree->collideTVNoStackAlloc(tree->m_root, VolumeOf(bounds), gatherer->stack, *gatherer);
    return gatherer->found;
}

const std::vector<const CollisionWorld::Entry*>& CollisionWorld::Near(Box box) {
    gatherer->found.clear();
    const btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
    tree->collideTVNoStackAlloc(tree->m_root, volume, gatherer->stack, *gatherer);
    return gatherer->found;
}

const std::vector<const CollisionWorld::Entry*>& CollisionWorld::Along(Vec3 from, Vec3 to) {
    gatherer->found.clear();
    btDbvt::rayTest(tree->m_root, ToBullet(from), ToBullet(to), *gatherer);
    return gatherer->found;
}

}  // namespace zarv
