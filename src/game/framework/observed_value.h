#pragma once

#include "engine/core/event.h"

namespace zarv::inline Calvane::inline Core {

/// A value that tells when it is set to a different one.
template <class T>
class ObservedValue {
public:
    ObservedValue() = default;
    explicit ObservedValue(T initialValue) : currentValue(std::move(initialValue)) {}

    const T& Value() const { return currentValue; }

    void SetValue(T value) {
        if (currentValue == value) return;
        currentValue = std::move(value);
        OnValueChange.Invoke();
    }

    void SetSilently(T value) { currentValue = std::move(value); }

    /// Raised once the new value is in place. A handler may set the value again.
    Event<> OnValueChange;

private:
    T currentValue{};
};

}  // namespace zarv::inline Calvane::inline Core
