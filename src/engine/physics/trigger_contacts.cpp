#include "engine/physics/trigger_contacts.h"

#include "engine/physics/bounds_apart.h"
#include "engine/physics/bullet_bridge.h"
#include "engine/scene/component_type.h"
#include "engine/scene/hierarchy_revision.h"

namespace zarv {
namespace {

using Entry = CollisionWorld::Entry;
using Box = CollisionWorld::Box;

/// How far a listener may move, or grow, before the tree is searched for it again.
constexpr float kReachSlack = 1;

/// The box that the tree tests a search against, made the way the world makes it.
btDbvtVolume SearchVolume(WorldBounds bounds) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
}

/// The tree's own test of a leaf against a search, on the copy of the leaf's box that the entry keeps: the
/// neighbourhood gives exactly what a search would have found.
bool LeafMeets(const Entry& entry, const btDbvtVolume& search) {
    return Intersect(btDbvtVolume::FromMM(ToBullet(entry.leafMin), ToBullet(entry.leafMax)), search);
}

/// Like the tree, by whether an axis parts them.
bool Meet(const Box& first, const Box& second) {
    return !glm::any(glm::lessThan(first.max, second.min)) && !glm::any(glm::lessThan(second.max, first.min));
}

bool Holds(const Box& outer, const btDbvtVolume& inner) {
    return glm::all(glm::lessThanEqual(outer.min, FromBullet(inner.Mins()))) &&
           glm::all(glm::greaterThanEqual(outer.max, FromBullet(inner.Maxs())));
}

bool CanMakeContact(const Entry& listener, const Entry& other) {
    // Two listeners find each other; the older one's finding counts.
    if (other.listens && other.serial <= listener.serial) return false;
    // The world caught up with every collider just before the search, so its entries say what the colliders do.
    return (listener.trigger || other.trigger) && listener.object != other.object;
}

}  // namespace

void TriggerContacts::Step(CollisionWorld& world) {
    std::swap(previous, current);
    const bool same = FindContacts(world);
    previousRound = world.Round();
    world.EndRound();
    if (hearers.size() < world.Entries().size()) hearers.resize(world.Entries().size());
    if (same) {
        // Every contact lasted, and none began or ended.
        for (const Contact& contact : current) Announce(world, contact, &Component::OnTriggerStay);
        return;
    }
    // Both lists are in order of key, so one walk along them tells which contacts began, lasted and ended.
    held.assign(current.size(), 0);
    // Exits come first, so that a jump from one zone into the next ends up in the new one.
    auto now = current.begin();
    for (const Contact& contact : previous) {
        while (now != current.end() && now->key < contact.key) ++now;
        if (now != current.end() && now->key == contact.key) {
            held[now - current.begin()] = 1;
        } else {
            Announce(world, contact, &Component::OnTriggerExit);
        }
    }
    for (std::size_t i = 0; i < current.size(); ++i) {
        Announce(world, current[i], held[i] != 0 ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
}

bool TriggerContacts::FindContacts(CollisionWorld& world) {
    current.clear();
    FollowLeafChanges(world);
    const std::vector<Entry>& entries = world.Entries();
    for (const std::uint32_t listenerPlace : world.ListenerPlaces()) {
        const Entry& listener = entries[listenerPlace];
        const btDbvtVolume search = SearchVolume(listener.Bounds());
        Neighbourhood& neighbourhood = NeighbourhoodOf(world, listener);
        std::vector<Made>& made = neighbourhood.made;
        if (neighbourhood.settled && world.ChangedIn(listenerPlace) <= previousRound) {
            // Neither the listener nor its neighbourhood changed, so of last step's findings only those with entries
            // that changed can come out otherwise; the entries are read only for those.
            std::erase_if(made, [&](const Made& each) { return world.ChangedIn(each.place) > previousRound; });
            for (const std::uint32_t place : neighbourhood.places) {
                if (world.ChangedIn(place) > previousRound) TryContact(world, listenerPlace, search, place, made);
            }
        } else {
            made.clear();
            for (const std::uint32_t place : neighbourhood.places) {
                TryContact(world, listenerPlace, search, place, made);
            }
        }
        neighbourhood.settled = true;
        for (const Made& each : made) current.push_back(each.contact);
    }
    std::erase_if(neighbourhoods, [&](const Neighbourhood& each) { return each.usedIn != world.Round(); });
    // Most steps find the same contacts in the same order as the last one, and sorting them would give its list again.
    const auto same = [](const Contact& first, const Contact& second) {
        return first.key == second.key && first.older == second.older && first.newer == second.newer;
    };
    if (std::ranges::equal(current, lastFound, same)) {
        std::swap(current, previous);
        return true;
    }
    lastFound = current;
    // The keys are sorted with their places, which are smaller to move than the contacts, and each key as one number,
    // which orders them as the pair does. The sort compares only the keys, with the same answers as it would give for
    // the contacts, so they end up in the order that sorting the contacts would give.
    sorting.clear();
    for (std::size_t i = 0; i < lastFound.size(); ++i) {
        const auto [older, newer] = lastFound[i].key;
        sorting.push_back({(static_cast<unsigned __int128>(older) << 64U) | newer, static_cast<std::uint32_t>(i)});
    }
    std::ranges::sort(sorting, {}, &Sorted::key);
    for (std::size_t i = 0; i < sorting.size(); ++i) current[i] = lastFound[sorting[i].found];
    return false;
}

void TriggerContacts::TryContact(const CollisionWorld& world, std::uint32_t listenerPlace, const btDbvtVolume& search,
                                 std::uint32_t place, std::vector<Made>& made) const {
    const Entry& listener = world.Entries()[listenerPlace];
    const Entry& other = world.Entries()[place];
    if (!LeafMeets(other, search) || !CanMakeContact(listener, other) || !Touch(world, listenerPlace, place)) return;
    const Entry& older = listener.serial < other.serial ? listener : other;
    const Entry& newer = listener.serial < other.serial ? other : listener;
    made.push_back({place, {{older.serial, newer.serial}, older.collider, newer.collider}});
}

void TriggerContacts::FollowLeafChanges(const CollisionWorld& world) {
    // Each step ends the world's round, so another round than the next means another world.
    if (world.Round() != previousRound + 1) neighbourhoods.clear();
    for (Neighbourhood& neighbourhood : neighbourhoods) {
        neighbourhood.holds = neighbourhood.holds && !world.ManyLeavesChanged();
        if (!neighbourhood.holds) continue;
        std::vector<std::uint32_t>& places = neighbourhood.places;
        for (const CollisionWorld::LeafChange& change : world.LeafChanges()) {
            // A leaf that neither met the reach before it moved nor meets it now is not among the places, so they are
            // not searched for it. Most leaves that move are far from most neighbourhoods.
            if (change.before && !Meet(*change.before, neighbourhood.reach) && !Meet(change.box, neighbourhood.reach)) {
                continue;
            }
            const auto at = std::ranges::find(places, change.place);
            if (change.lastPlace) {
                const bool went = at != places.end();
                if (went) places.erase(at);
                const auto moved = std::ranges::find(places, *change.lastPlace);
                if (went || moved != places.end()) neighbourhood.settled = false;
                if (moved != places.end()) *moved = change.place;
            } else if (Meet(change.box, neighbourhood.reach)) {
                if (at == places.end()) {
                    places.push_back(change.place);
                    neighbourhood.settled = false;
                }
            } else if (at != places.end()) {
                places.erase(at);
                neighbourhood.settled = false;
            }
        }
    }
}

TriggerContacts::Neighbourhood& TriggerContacts::NeighbourhoodOf(CollisionWorld& world, const Entry& listener) {
    auto at = std::ranges::lower_bound(neighbourhoods, listener.serial, {}, &Neighbourhood::serial);
    if (at == neighbourhoods.end() || at->serial != listener.serial) {
        at = neighbourhoods.insert(at, Neighbourhood{.serial = listener.serial});
    }
    Neighbourhood& neighbourhood = *at;
    neighbourhood.usedIn = world.Round();
    const btDbvtVolume search = SearchVolume(listener.Bounds());
    if (neighbourhood.holds && Holds(neighbourhood.reach, search)) return neighbourhood;
    neighbourhood.reach = {FromBullet(search.Mins()) - kReachSlack, FromBullet(search.Maxs()) + kReachSlack};
    neighbourhood.places.clear();
    for (const Entry* found : world.Near(neighbourhood.reach)) {
        neighbourhood.places.push_back(static_cast<std::uint32_t>(found - world.Entries().data()));
    }
    neighbourhood.holds = true;
    neighbourhood.settled = false;
    return neighbourhood;
}

bool TriggerContacts::Touch(const CollisionWorld& world, std::uint32_t firstPlace, std::uint32_t secondPlace) const {
    const Entry& first = world.Entries()[firstPlace];
    const Entry& second = world.Entries()[secondPlace];
    if (world.ChangedIn(firstPlace) > previousRound || world.ChangedIn(secondPlace) > previousRound) {
        // Most pairs that meet in the tree lie well apart, which the bounds that the world keeps tell at once.
        return !BoundsClearlyApart(first.Bounds(), second.Bounds()) && Overlaps(first.shape, second.shape);
    }
    // The last step met the same pair, as it is now, and tested it.
    const auto key = std::minmax(first.serial, second.serial);
    return std::ranges::binary_search(previous, std::pair(key.first, key.second), {}, &Contact::key);
}

void TriggerContacts::Announce(const CollisionWorld& world, const Contact& contact,
                               void (Component::*callback)(Collider&)) {
    // Serials are never 0, so a collider that is gone, or has begun another life, tells nothing.
    Collider* const older = contact.older.Get();
    Collider* const newer = contact.newer.Get();
    if (std::pair(world.SerialOf(older), world.SerialOf(newer)) != contact.key) return;
    Tell(*older, *newer, callback);
    Tell(*newer, *older, callback);
}

void TriggerContacts::Tell(const Collider& collider, Collider& other, void (Component::*callback)(Collider&)) {
    // The collider's object and transform are its for life. Every change of shape changes the hierarchy, so while
    // that stands the shape does too, and the transform is not read.
    const Object& object = collider.GetObject();
    const Transform& transform = collider.GetTransform();
    const Handle handle = collider.GetHandle();
    const std::uint64_t hierarchy = HierarchyRevision();
    // One that a callback took out of the world, or put in since the step began, is told as its object stands.
    const int at = CollisionWorld::PlaceOf(collider);
    if (at < 0 || static_cast<std::size_t>(at) >= hearers.size()) return TellFrom(0, object, other, callback);
    Hearers& known = hearers[static_cast<std::size_t>(at)];
    if (known.collider != handle ||
        (known.hierarchy != hierarchy && known.shapeRevision != transform.ShapeRevision())) {
        known = {.collider = handle, .shapeRevision = transform.ShapeRevision(), .hierarchy = hierarchy, .count = 0};
        for (std::size_t i = 0; i < object.Components().size(); ++i) {
            const ComponentSlot& slot = object.Components()[i];
            if (!Hears(slot.type, *slot.component)) continue;
            if (known.count == Hearers::kMost) {
                known.count = Hearers::kMost + 1;
                break;
            }
            known.places[known.count] = static_cast<std::uint32_t>(i);
            known.components[known.count++] = slot.component.get();
        }
    }
    known.hierarchy = hierarchy;
    if (known.count > Hearers::kMost) return TellFrom(0, object, other, callback);
    const std::uint64_t shapeRevision = known.shapeRevision;
    for (std::size_t k = 0; k < known.count; ++k) {
        Component& component = *known.components[k];
        const std::uint32_t place = known.places[k];
        if (!component.IsActiveAndEnabled()) continue;
        component.Guard([&] { (component.*callback)(other); });
        // A callback that added or took components leaves the rest to be found as they now are; so does one after
        // which another collider holds what was kept here: the components stand, and are found again.
        if ((HierarchyRevision() != hierarchy && transform.ShapeRevision() != shapeRevision) ||
            known.collider != handle) {
            return TellFrom(place + 1, object, other, callback);
        }
    }
}

void TriggerContacts::TellFrom(std::size_t first, const Object& object, Collider& other,
                               void (Component::*callback)(Collider&)) {
    // Most components hear no triggers; their types are read from the object's own list, so that only those that
    // do are visited. A callback may add components, so the lists are read afresh each time.
    for (std::size_t i = first; i < object.Components().size(); ++i) {
        const ComponentSlot& slot = object.Components()[i];
        if (!Hears(slot.type, *slot.component)) continue;
        Component& component = *slot.component;
        if (!component.IsActiveAndEnabled()) continue;
        component.Guard([&] { (component.*callback)(other); });
    }
}

bool TriggerContacts::Hears(int type, const Component& component) {
    const auto place = static_cast<std::size_t>(type);
    if (place >= hearing.size()) hearing.resize(place + 1, 0);
    if (hearing[place] == 0) hearing[place] = component.Type().hearsTriggers ? 2 : 1;
    return hearing[place] == 2;
}

}  // namespace zarv
