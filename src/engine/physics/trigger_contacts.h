#pragma once

#include <vector>

#include "engine/physics/collision_world.h"

namespace zarv {

/// Remembers which colliders touch, and tells their objects when that begins, lasts and ends.
class TriggerContacts {
public:
    void Step(CollisionWorld& world);

private:
    struct Contact {
        /// The colliders' serials, the older first.
        std::pair<std::uint64_t, std::uint64_t> key;
        Ref<Collider> older;
        Ref<Collider> newer;
    };

    void FindContacts(CollisionWorld& world);
    static void Announce(const CollisionWorld& world, const Contact& contact, void (Component::*callback)(Collider&));

    /// Both in order of key.
    std::vector<Contact> current;
    std::vector<Contact> previous;
};

}  // namespace zarv
