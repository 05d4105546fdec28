/*
 * Pairs a value with a switch that callers check themselves, as `Value` returns it either way, and
 * picks a text form at compile time from what the type offers.
 */
#pragma once

#include <fmt/format.h>

#include "engine/scene/object.h"

namespace zarv::inline Calvane::inline Core {

/// A value with a switch that says whether to use it; content sets the two apart.
template <class T>
class Optional {
public:
    bool UseValue() const { return useValue; }
    void SetUseValue(bool use) { useValue = use; }
    const T& Value() const { return value; }
    /// Leaves the switch alone.
    void SetValue(T newValue) { value = std::move(newValue); }

    std::string ToString() const {
        if (!useValue) return "[No Value]";
        // Handles match here, by having a `DebugName` to point to, and a null one must not be
        // followed.
        if constexpr (requires { value->DebugName(); }) {
            return value ? value->DebugName() : "null";
        } else if constexpr (requires { value.x; }) {
            // Takes the components as neighbours in memory starting at x; (1, 2.5) prints as
            // (1.00, 2.50).
            return fmt::format("({:.2f})", fmt::join(&value.x, &value.x + T::length(), ", "));
        } else {
            return fmt::format("{}", value);
        }
    }

    void Describe(Fields& fields) { fields("useValue", useValue)("value", value); }

private:
    bool useValue = false;
    T value{};
};

using OptionalInt = Optional<int>;
using OptionalFloat = Optional<float>;
using OptionalString = Optional<std::string>;
using OptionalSceneObject = Optional<Ref<Object>>;
using OptionalVector2 = Optional<Vec2>;
using OptionalVector3 = Optional<Vec3>;
using OptionalBehaviour = Optional<Ref<Component>>;

}  // namespace zarv::inline Calvane::inline Core
