#pragma once

#include <vector>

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

    void FindContacts(CollisionWorld& world);
    void Announce(const CollisionWorld& world, const Contact& contact, void (Component::*callback)(Collider&));
    void Tell(const Object& object, Collider& other, void (Component::*callback)(Collider&));
    /// Whether components of the type with that index hear triggers.
    bool Hears(int type, const Component& component);

    /// Whether the two overlap. When neither has changed since the last step, that step's answer stands.
    bool Touch(const Entry& first, const Entry& second) const;

    /// Both in order of key.
    std::vector<Contact> current;
    std::vector<Contact> previous;
    /// Per contact of `current`, whether it is in `previous`.
    std::vector<bool> held;
    /// The world's round of the last step, 0 before the first.
    std::uint64_t previousRound = 0;
    /// Per type index: 0 when not yet asked, otherwise 1 plus whether the type hears triggers.
    std::vector<std::uint8_t> hearing;
};

}  // namespace zarv
