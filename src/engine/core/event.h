#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace zarv {

using Action = std::function<void()>;

/// The half of `Event` that does not depend on the payload.
class EventBase {
public:
    constexpr EventBase() = default;
    /// A copy has no subscribers.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase() { Clear(); }

    /// Removes every subscription of that owner, lambdas included.
    void RemoveAll(const Tracked* owner);
    void Clear();
    bool Empty() const { return Count() == 0; }
    int Count() const;

    /// The subscriptions of all events together.
    static int LiveSubscriptions();
    /// Empties every event; the application's shutdown does this.
    static void ClearAll();

protected:
    /// The bytes of a function or method pointer; all zero for a lambda.
    using MethodKey = std::array<std::uintptr_t, 2>;

    struct Subscription {
        Handle owner;
        MethodKey method;
        std::function<void(void* payload)> call;
    };

    template <class Pointer>
    static MethodKey KeyOf(Pointer pointer) {
        MethodKey key{};
        std::memcpy(key.data(), &pointer, sizeof pointer);
        return key;
    }

    void Append(Subscription subscription);
    void RemoveLast(Handle owner, MethodKey method);
    void Raise(void* payload) const;

private:
    using List = std::vector<Subscription>;

    /// The list, safe to change: a raise under way keeps the one it started with.
    List& Editable();

    std::shared_ptr<List> subscriptions;
    EventBase* previous = nullptr;
    EventBase* next = nullptr;
};

/// A synchronous event. Handlers run in subscription order over a snapshot; a duplicate runs twice, raises may nest,
/// and a handler's exception reaches the raiser. A subscription ends with its owner. Declare a static event as
/// `static inline Event<...>`: shutdown empties it. A handler takes the whole payload or none of it.
template <class... Args>
class Event : public EventBase {
public:
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Append({detail::AsTracked(*owner).GetHandle(), KeyOf(method), [owner, method](void* payload) {
                    if constexpr (std::is_invocable_v<Method, Owner*, const Args&...>) {
                        std::apply([&](const Args&... args) { (void)(owner->*method)(args...); }, Unpack(payload));
                    } else {
                        (void)(owner->*method)();
                    }
                }});
    }

    /// A lambda lasts as long as `owner`, or until `RemoveAll(owner)`. With a null owner it lasts as long as the event.
    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    void Add(const Tracked* owner, Function function) {
        Append({owner ? owner->GetHandle() : Handle{}, {}, Adapt(std::move(function))});
    }

    /// Subscribes a static function.
    template <class Result, class... Parameters>
    void Add(Result (*function)(Parameters...)) {
        Append({{}, KeyOf(function), Adapt(function)});
    }

    /// Removes the last equal subscription, if there is one.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        RemoveLast(detail::AsTracked(*owner).GetHandle(), KeyOf(method));
    }

    template <class Result, class... Parameters>
    void Remove(Result (*function)(Parameters...)) {
        RemoveLast({}, KeyOf(function));
    }

    void Invoke(Args... args) const {
        Payload payload{args...};
        Raise(&payload);
    }

private:
    using Payload = std::tuple<const Args&...>;

    static Payload& Unpack(void* payload) { return *static_cast<Payload*>(payload); }

    template <class Function>
    static auto Adapt(Function function) {
        return [function = std::move(function)](void* payload) mutable {
            if constexpr (std::is_invocable_v<Function&, const Args&...>) {
                (void)std::apply(function, Unpack(payload));
            } else {
                (void)function();
            }
        };
    }
};

}  // namespace zarv
