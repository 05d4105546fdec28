#pragma once

#include <functional>
#include <list>
#include <memory>

#include "engine/core/event.h"

namespace zarv {

/// Ends a subscription to a broker early. Dropping it ends nothing.
class MessageSubscription {
public:
    MessageSubscription() = default;
    explicit MessageSubscription(Action end) : end(std::move(end)) {}

    void Dispose() {
        if (end) std::exchange(end, {})();
    }

private:
    Action end;
};

template <class Message>
class Publisher {
public:
    virtual ~Publisher() = default;

    /// Every subscriber has run, in the order of subscription, when this returns.
    virtual void Publish(const Message& message) = 0;
};

template <class Message>
class Subscriber {
public:
    using Handler = std::function<void(const Message&)>;

    virtual ~Subscriber() = default;

    /// Lasts until it is disposed or until `owner`, which may be null, or the broker is gone.
    virtual MessageSubscription Subscribe(const Tracked* owner, Handler handler) = 0;
};

/// Carries messages of one type between parties that know only the container.
template <class Message>
class MessageBroker final : public Publisher<Message>, public Subscriber<Message>, public Tracked {
public:
    void Publish(const Message& message) override { published.Invoke(message); }

    MessageSubscription Subscribe(const Tracked* owner, typename Subscriber<Message>::Handler handler) override {
        tickets.remove_if([](const Ticket& ticket) { return ticket.owner.Expired(); });
        Ticket& ticket = tickets.emplace_back();
        ticket.owner = owner ? owner->GetHandle() : Handle{};
        published.Add(&ticket, [owner = ticket.owner, handler = std::move(handler)](const Message& message) {
            if (!owner.Expired()) handler(message);
        });
        return MessageSubscription(WhileAlive(&ticket, [this, &ticket] {
            tickets.remove_if([ended = &ticket](const Ticket& each) { return &each == ended; });
        }));
    }

private:
    /// Owns one subscription to the event, which thus ends with it.
    struct Ticket : Tracked {
        Handle owner;
    };

    Event<Message> published;
    std::list<Ticket> tickets;
};

}  // namespace zarv
