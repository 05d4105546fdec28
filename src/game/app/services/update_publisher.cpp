/*
 * Connects a subscriber to the frame events by finding out at run time which interfaces it
 * implements. Subscribing and unsubscribing share that search, so they cover the same events.
 */
#include "game/app/services/update_publisher.h"

namespace zarv {

namespace {

template <class Change>
void ForEachRole(ISubscriber& subscriber, Change change) {
    // The checks are independent, so an object with two roles gets two subscriptions. A static
    // cast cannot go down from a virtual base.
    if (auto* role = dynamic_cast<IUpdateSubscriber*>(&subscriber))
        change(UpdatePublisher::Updated, role, &IUpdateSubscriber::OnPublishedUpdate);
    if (auto* role = dynamic_cast<IFixedUpdateSubscriber*>(&subscriber))
        change(UpdatePublisher::FixedUpdated, role, &IFixedUpdateSubscriber::OnPublishedFixedUpdate);
    if (auto* role = dynamic_cast<ILateUpdateSubscriber*>(&subscriber))
        change(UpdatePublisher::LateUpdated, role, &ILateUpdateSubscriber::OnPublishedLateUpdate);
}

}  // namespace

void UpdatePublisher::Subscribe(ISubscriber& subscriber) {
    ForEachRole(subscriber, [](Event<>& event, auto* role, auto method) { event.Add(role, method); });
}

void UpdatePublisher::Unsubscribe(ISubscriber& subscriber) {
    ForEachRole(subscriber, [](Event<>& event, auto* role, auto method) { event.Remove(role, method); });
}

}  // namespace zarv
