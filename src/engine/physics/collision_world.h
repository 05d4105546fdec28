#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

struct btDbvt;
struct btDbvtNode;

namespace zarv {

/// Every enabled collider, in Bullet's tree of bounding boxes. Game code goes through `Physics`.
class CollisionWorld {
public:
    /// A collider as of the last `Sync`. A collider that moved is caught up with from its first two lines alone, and a
    /// pass over contacts reads its second and third; the rest is rarely read.
    struct alignas(64) Entry {
        CollisionShape shape;
        /// The transform's world scale when the shape was last measured.
        Vec3 measuredScale{1};
        /// Whether the last measuring turned the shape away from its transform's rotation, as a capsule that lies
        /// along another axis is turned. Only then does a new rotation call for measuring again.
        bool measureTurns = false;
        /// Half the size of the shape's bounds, which are centred on the shape.
        Vec3 extents{0};
        /// The transform's world rotation when the shape was last measured.
        Quat measuredRotation;
        /// The collider's centre in its object's space, as it was when the collider was last looked at whole.
        Vec3 center{0};
        /// The box that the leaf holds, a little larger than the shape's bounds, kept here so that a shape that has
        /// stayed inside it is caught up with without reading the tree.
        Vec3 leafMin{0};
        Vec3 leafMax{0};
        /// The collider's transform and object, which are its for life.
        const Transform* transform = nullptr;
        const Object* object = nullptr;
        /// Counts up with every enabling, so it orders colliders and tells one life of a collider from the next.
        std::uint64_t serial = 0;
        /// Whether a component on its object has a trigger callback.
        bool listens = false;
        /// Whether the collider was a trigger at the last `Sync` (or, if later, its enabling).
        bool trigger = false;
        /// Read only when the collider asked to be looked at, or a search found it.
        Collider* collider = nullptr;
        std::size_t componentCount = 0;
        btDbvtNode* leaf = nullptr;

        /// The shape's bounds.
        WorldBounds Bounds() const { return {shape.center, extents}; }
    };

    static CollisionWorld& Current();

    CollisionWorld();
    ~CollisionWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Has the next `Sync` look at the collider again, whose size or flags may have changed.
    void Recheck(const Collider& collider);
    /// Catches up with the colliders that were moved or resized.
    void Sync();

    const std::vector<Entry>& Entries() const { return entries; }
    /// The places in the list of the entries that listen, in order.
    const std::vector<std::uint32_t>& ListenerPlaces() const { return listenerPlaces; }
    /// The round in which the shape, the trigger flag or the listening of the entry at that place last changed, or it
    /// was enabled. Kept apart from the entries, so that a pass over many of them reads little.
    std::uint64_t ChangedIn(std::uint32_t place) const { return changeRounds[place]; }
    /// The serial of an enabled collider, otherwise 0.
    std::uint64_t SerialOf(const Collider* collider) const;
    /// The place in the list of an enabled collider's entry, otherwise -1.
    static int PlaceOf(const Collider& collider) { return collider.placeInWorld; }

    /// Changes with every enabling, disabling and `Sync`, and no two worlds share one: while it stands, a search gives
    /// what it gave before, and the entries that it found say what they said.
    std::uint64_t Revision() const { return revision; }

    /// Counts the steps of the trigger contacts, which end each round.
    std::uint64_t Round() const { return round; }
    void EndRound();

    /// A box that the tree holds, from its lowest corner to its highest.
    struct Box {
        Vec3 min;
        Vec3 max;
    };
    /// A leaf that came or took a new box this round, or went.
    struct LeafChange {
        /// The entry's place in the list.
        std::uint32_t place = 0;
        /// When it went, the place of the last entry, which took its place (its own place when it was the last).
        std::optional<std::uint32_t> lastPlace;
        /// The leaf's box, when it came or moved.
        Box box;
        /// The box that it held before, when it moved.
        std::optional<Box> before;
    };
    /// In order. A search made earlier in the round still holds once these are applied to what it found.
    std::span<const LeafChange> LeafChanges() const { return leafChanges; }
    /// Whether more leaves changed this round than `LeafChanges` keeps, so that no earlier search holds.
    bool ManyLeavesChanged() const { return manyLeavesChanged; }

    /// The entries whose leaves meet a box, found once and then kept as leaves come, move and go, so that a query
    /// within the box needs no search of the tree. Each is the entry's place in the list; they are in no order.
    struct Followed {
        Box reach{};
        std::vector<std::uint32_t> found;
        bool holds = false;
    };
    /// The overlap queries' slot; the simulation's bodies take those after it.
    static constexpr std::size_t kOverlapFollower = 0;
    static constexpr std::size_t kFirstBodyFollower = 1;
    /// The followed search in that slot, which lasts as long as the world and holds nothing until it is first made.
    Followed& Follower(std::size_t slot);
    /// Searches the tree with `reach`, and keeps the answer from then on.
    void Follow(Followed& search, Box reach);

    /// The entries that may reach into the box or lie on the line. The list is good until the next search or change.
    const std::vector<const Entry*>& Near(WorldBounds bounds);
    const std::vector<const Entry*>& Near(Box box);
    const std::vector<const Entry*>& Along(Vec3 from, Vec3 to);

private:
    struct Gatherer;

    /// What `Sync` reads of each collider every time, side by side in the order of the entries. The collider and its
    /// object are read only when the transform says that they may have changed, or the collider asked.
    struct Watch {
        const Transform* transform = nullptr;
        std::uint32_t revision = 0;
        bool asked = true;
    };

    /// `hierarchyChanged` says whether the hierarchy changed since the last `Sync`: only then may a shape have.
    void CatchUp(std::size_t place, bool hierarchyChanged);
    /// Notes the shape of the transform of the entry at that place, and says whether it changed since it was last noted.
    bool Reshaped(std::size_t place);
    /// Finds out again whether the object listens, if its components may have come or gone.
    void NoteComponents(std::size_t place);
    /// `asked` says whether the collider asked to be looked at: only then may its own fields have changed.
    void Refresh(Entry& entry, Watch& watch, bool asked);
    void SetListening(std::uint32_t place, bool listens);
    /// Copies the box that the entry's leaf holds.
    static void KeepLeafBox(Entry& entry);
    void NoteLeafChange(LeafChange change);
    static void FollowLeafChange(Followed& search, const LeafChange& change);

    std::unique_ptr<btDbvt> tree;
    std::unique_ptr<Gatherer> gatherer;
    std::vector<Entry> entries;
    std::vector<Watch> watches;
    /// By place, the shape of each collider's transform when it was last noted. Read only when the hierarchy changed,
    /// so kept apart from the watches, which every `Sync` reads.
    std::vector<std::uint64_t> shapeRevisions;
    /// By place, as `ChangedIn` gives them.
    std::vector<std::uint64_t> changeRounds;
    std::vector<std::uint32_t> listenerPlaces;
    std::uint64_t lastSerial = 0;
    std::uint64_t revision;
    std::uint64_t round = 1;
    std::vector<LeafChange> leafChanges;
    /// Apart, so that a slot stays where it is when another is made.
    std::vector<std::unique_ptr<Followed>> followers;
    bool manyLeavesChanged = false;
    /// The hierarchy's revision at the last `Sync`.
    std::uint64_t syncedHierarchy = 0;
};

}  // namespace zarv
