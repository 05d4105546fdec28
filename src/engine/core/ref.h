#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/tracked.h"

namespace zarv {

namespace detail {
[[noreturn]] void ThrowDeadReference(bool wasEverSet);
[[noreturn]] void ThrowNotTracked();

/// The tracked side of a class, or of whatever implements an interface.
template <class T>
const Tracked& AsTracked(const T& target) {
    if constexpr (std::is_base_of_v<Tracked, T>) {
        return target;
    } else {
        const auto* tracked = dynamic_cast<const Tracked*>(&target);
        if (!tracked) ThrowNotTracked();
        return *tracked;
    }
}
}  // namespace detail

/// A checked handle to an object, a component or anything else `Tracked`; `T` may be an interface of it.
/// It tests false once the target is destroyed, and using it then throws `DeadReferenceError`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : pointer(target), handle(target ? detail::AsTracked(*target).GetHandle() : Handle{}) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : pointer(other.Get()), handle(other.GetHandle()) {}

    /// The target, or null when there is none any more.
    T* Get() const { return handle.Alive() ? pointer : nullptr; }
    Handle GetHandle() const { return handle; }
    explicit operator bool() const { return handle.Alive(); }

    T& operator*() const {
        if (!handle.Alive()) detail::ThrowDeadReference(!handle.Empty());
        return *pointer;
    }
    T* operator->() const { return &**this; }

    /// The same target as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Handles compare by identity, which outlasts the target, so they serve as keys.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle == other.GetHandle();
    }
    template <class U>
    bool operator==(U* other) const {
        return Get() == other;
    }
    bool operator==(std::nullptr_t) const { return !handle.Alive(); }
    bool operator<(const Ref& other) const { return handle < other.handle; }

private:
    T* pointer = nullptr;
    Handle handle;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Function>
auto WhileAlive(const Tracked* owner, Function function) {
    return [handle = owner->GetHandle(), function = std::move(function)](auto&&... args) {
        if (handle.Alive()) function(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace zarv

template <class T>
struct std::hash<zarv::Ref<T>> {
    std::size_t operator()(const zarv::Ref<T>& ref) const {
        return std::size_t{ref.GetHandle().generation} << 32 | ref.GetHandle().slot;
    }
};
