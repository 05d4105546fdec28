#pragma once

#include <array>
#include <vector>

struct btDbvtAabbMm;

#include "engine/physics/collision_world.h"

namespace zarv {

/// Remembers which colliders touch, and tells their objects when that begins, lasts and ends.
class TriggerContacts {
public:
    void Step(CollisionWorld& world);

private:
    using Entry = CollisionWorld::Entry;

    struct Contact {
        /// The colliders' serials, the older first.
        std::pair<std::uint64_t, std::uint64_t> key;
        Ref<Collider> older;
        Ref<Collider> newer;
    };

    /// A contact that a listener made, and the place in the world's list of the other collider.
    struct Made {
        std::uint32_t place = 0;
        Contact contact;
    };

    /// What a listener's search of the tree found: the entries whose leaves reach into `reach`, a box a little larger
    /// than the listener. It follows the leaves that come, go and move, and holds while the listener stays inside it,
    /// so a listener that rests, or creeps, is not searched for again each step.
    struct Neighbourhood {
        std::uint64_t serial = 0;
        CollisionWorld::Box reach;
        /// Places in the world's list.
        std::vector<std::uint32_t> places;
        bool holds = false;
        /// Whether `places` are the same as in the last step, so that `made` still names their entries.
        bool settled = false;
        /// The world's round in which its listener last listened.
        std::uint64_t usedIn = 0;
        /// The contacts that its listener made in that round.
        std::vector<Made> made;
    };

    /// Whether it found the same contacts as the last step, in the same order. Then `current` holds them sorted, and
    /// `previous` in the order found.
    bool FindContacts(CollisionWorld& world);
    /// Brings each neighbourhood up to date with the leaves that changed this round.
    void FollowLeafChanges(const CollisionWorld& world);
    Neighbourhood& NeighbourhoodOf(CollisionWorld& world, const Entry& listener);
    /// Adds to `made` the contact that the listener makes with the entry at that place, if it makes one.
    void TryContact(const CollisionWorld& world, std::uint32_t listenerPlace, const btDbvtAabbMm& search,
                    std::uint32_t place, std::vector<Made>& made) const;
    void Announce(const CollisionWorld& world, const Contact& contact, void (Component::*callback)(Collider&));
    /// Tells the components on the collider's object.
    void Tell(const Collider& collider, Collider& other, void (Component::*callback)(Collider&));
    /// Tells the components from that place on, as they are found on the object when they are reached.
    void TellFrom(std::size_t first, const Object& object, Collider& other, void (Component::*callback)(Collider&));
    /// Whether components of the type with that index hear triggers.
    bool Hears(int type, const Component& component);

    /// Whether the entries at those places overlap. When neither has changed since the last step, that step's answer
    /// stands.
    bool Touch(const CollisionWorld& world, std::uint32_t firstPlace, std::uint32_t secondPlace) const;

    /// Both in order of key.
    std::vector<Contact> current;
    std::vector<Contact> previous;
    /// The contacts of the last step in the order in which they were found, which `previous` holds sorted.
    std::vector<Contact> lastFound;
    /// A contact's key, the older serial in the high half, and its place in `lastFound`.
    struct Sorted {
        unsigned __int128 key = 0;
        std::uint32_t found = 0;
    };
    /// The keys of `lastFound`, sorted to put `current` in order.
    std::vector<Sorted> sorting;
    /// Per contact of `current`, whether it is in `previous`.
    std::vector<std::uint8_t> held;
    /// The world's round of the last step, 0 before the first.
    std::uint64_t previousRound = 0;
    /// In order of serial.
    std::vector<Neighbourhood> neighbourhoods;
    /// Per type index: 0 when not yet asked, otherwise 1 plus whether the type hears triggers.
    std::vector<std::uint8_t> hearing;

    /// The components on a collider's object that hear triggers, and their places, good while its transform keeps its
    /// shape (a component that comes or goes changes it). Most objects have many components and few that hear. Kept
    /// for the collider, so that a contact's objects, their transforms and their lists are not read while the
    /// hierarchy stands: it changes with every shape.
    struct Hearers {
        static constexpr std::size_t kMost = 6;
        Handle collider;
        std::uint64_t shapeRevision = 0;
        /// The hierarchy's revision when the shape was last found to be `shapeRevision`.
        std::uint64_t hierarchy = 0;
        /// More than `kMost` are not kept: such an object is searched as it stands.
        std::size_t count = kMost + 1;
        std::array<std::uint32_t, kMost> places{};
        std::array<Component*, kMost> components{};
    };
    /// By the collider's place in the world's list, so that no two colliders in the world share one. A collider that
    /// takes another's place finds what was kept for that one, and looks again. It grows only before the contacts are
    /// told, never while a callback runs.
    std::vector<Hearers> hearers;
};

}  // namespace zarv
