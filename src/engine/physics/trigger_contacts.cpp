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
    previousRound = world.Round();
    world.EndRound();
    // Both lists are in order of key, so one walk along them tells which contacts began, lasted and ended.
    held.assign(current.size(), false);
    // Exits come first, so that a jump from one zone into the next ends up in the new one.
    auto now = current.begin();
    for (const Contact& contact : previous) {
        while (now != current.end() && now->key < contact.key) ++now;
        if (now != current.end() && now->key == contact.key) {
            held[now - current.begin()] = true;
        } else {
            Announce(world, contact, &Component::OnTriggerExit);
        }
    }
    for (std::size_t i = 0; i < current.size(); ++i) {
        Announce(world, current[i], held[i] ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
}

void TriggerContacts::FindContacts(CollisionWorld& world) {
    current.clear();
    for (const Entry& listener : world.Entries()) {
        if (!listener.listens) continue;
        for (const Entry* other : world.Near(listener.bounds)) {
            if (!CanMakeContact(listener, *other) || !Touch(listener, *other)) continue;
            const Entry& older = listener.serial < other->serial ? listener : *other;
            const Entry& newer = listener.serial < other->serial ? *other : listener;
            current.push_back({{older.serial, newer.serial}, older.collider, newer.collider});
        }
    }
    std::ranges::sort(current, {}, &Contact::key);
}

bool TriggerContacts::Touch(const Entry& first, const Entry& second) const {
    if (first.changedIn > previousRound || second.changedIn > previousRound) return Overlaps(first.shape, second.shape);
    // The last step met the same pair, as it is now, and tested it.
    const auto key = std::minmax(first.serial, second.serial);
    return std::ranges::binary_search(previous, std::pair(key.first, key.second), {}, &Contact::key);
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
