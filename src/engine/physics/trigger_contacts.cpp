#include "engine/physics/trigger_contacts.h"

#include "engine/scene/component_type.h"

namespace zarv {
namespace {

using Entry = CollisionWorld::Entry;

bool CanMakeContact(const Entry& listener, const Entry& other) {
    // Two listeners find each other; the older one's finding counts.
    if (other.listens && other.serial <= listener.serial) return false;
    return (listener.collider->IsTrigger() || other.collider->IsTrigger()) &&
           &listener.collider->GetObject() != &other.collider->GetObject();
}

void Tell(const Object& object, Collider& other, void (Component::*callback)(Collider&)) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (!component.Type().hearsTriggers || !component.IsActiveAndEnabled()) continue;
        component.Guard([&] { (component.*callback)(other); });
    }
}

}  // namespace

void TriggerContacts::Step(CollisionWorld& world) {
    std::swap(previous, current);
    FindContacts(world);
    const auto holds = [](const std::vector<Contact>& contacts, const Contact& contact) {
        return std::ranges::binary_search(contacts, contact.key, {}, &Contact::key);
    };
    // Exits come first, so that a jump from one zone into the next ends up in the new one.
    for (const Contact& contact : previous) {
        if (!holds(current, contact)) Announce(world, contact, &Component::OnTriggerExit);
    }
    for (const Contact& contact : current) {
        Announce(world, contact, holds(previous, contact) ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
}

void TriggerContacts::FindContacts(CollisionWorld& world) {
    current.clear();
    for (const Entry& listener : world.Entries()) {
        if (!listener.listens) continue;
        for (const Entry* other : world.Near(listener.shape.Bounds())) {
            if (!CanMakeContact(listener, *other) || !Overlaps(listener.shape, other->shape)) continue;
            const Entry& older = listener.serial < other->serial ? listener : *other;
            const Entry& newer = listener.serial < other->serial ? *other : listener;
            current.push_back({{older.serial, newer.serial}, older.collider, newer.collider});
        }
    }
    std::ranges::sort(current, {}, &Contact::key);
}

void TriggerContacts::Announce(const CollisionWorld& world, const Contact& contact,
                               void (Component::*callback)(Collider&)) {
    if (std::pair(world.SerialOf(contact.older.Get()), world.SerialOf(contact.newer.Get())) != contact.key) return;
    Collider& older = *contact.older;
    Collider& newer = *contact.newer;
    Tell(older.GetObject(), newer, callback);
    Tell(newer.GetObject(), older, callback);
}

}  // namespace zarv
