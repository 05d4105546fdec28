/*
 * Keeps an event's subscriptions in a shared list that is copied before a change if a raise still
 * holds it. An event links itself into a global list at its first subscription and leaves it in
 * `Clear`, which lets `ClearAll` and `LiveSubscriptions` reach the events in use. Nothing here
 * locks, so events must not be used from several threads at once.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace zarv {
namespace {

/// The head of the list of events that have ever had a subscriber since they were last cleared.
constinit EventBase* eventsInUse = nullptr;

}  // namespace

EventBase::List& EventBase::Editable() {
    if (!subscriptions) {
        subscriptions = std::make_shared<List>();
        next = std::exchange(eventsInUse, this);
        if (next) next->previous = this;
    } else if (subscriptions.use_count() > 1) {
        // A second holder is a raise under way; it goes on over the old list while the change is
        // made to this copy.
        subscriptions = std::make_shared<List>(*subscriptions);
    }
    return *subscriptions;
}

void EventBase::Append(Subscription subscription) {
    List& list = Editable();
    // Expired entries are dropped only when the list would have to grow, which keeps the cost of
    // most appends low.
    if (list.size() == list.capacity()) {
        std::erase_if(list, [](const Subscription& each) { return each.owner.Expired(); });
    }
    list.push_back(std::move(subscription));
}

void EventBase::RemoveLast(Handle owner, MethodKey method) {
    if (!subscriptions) return;
    for (auto index = std::ssize(*subscriptions) - 1; index >= 0; --index) {
        const Subscription& candidate = (*subscriptions)[index];
        if (candidate.owner == owner && candidate.method == method) {
            // `Editable` may swap in a copy, so `candidate` must not be used after it; the index
            // still fits.
            List& list = Editable();
            list.erase(list.begin() + index);
            return;
        }
    }
}

void EventBase::RemoveAll(const Tracked* owner) {
    if (!subscriptions) return;
    // A null owner matches the subscriptions made without one, static functions included.
    const Handle handle = owner ? owner->GetHandle() : Handle{};
    std::erase_if(Editable(), [&](const Subscription& each) { return each.owner == handle; });
}

void EventBase::Clear() {
    if (!subscriptions) return;
    (previous ? previous->next : eventsInUse) = next;
    if (next) next->previous = previous;
    previous = next = nullptr;
    subscriptions.reset();
}

void EventBase::Raise(void* payload) const {
    if (!subscriptions) return;
    // A handler may change this event or destroy it.
    const std::shared_ptr<const List> snapshot = subscriptions;
    for (const Subscription& subscription : *snapshot) {
        // A handler removed during the raise is still called from the snapshot, unless its owner
        // has expired.
        if (!subscription.owner.Expired()) subscription.call(payload);
    }
}

int EventBase::Count() const {
    if (!subscriptions) return 0;
    return static_cast<int>(
        std::ranges::count_if(*subscriptions, [](const Subscription& each) { return !each.owner.Expired(); }));
}

int EventBase::LiveSubscriptions() {
    int total = 0;
    for (const EventBase* event = eventsInUse; event; event = event->next) total += event->Count();
    return total;
}

void EventBase::ClearAll() {
    while (eventsInUse) eventsInUse->Clear();
}

}  // namespace zarv
