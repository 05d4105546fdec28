#pragma once

#include <concepts>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/numbers.h"

namespace zarv {

/// Any value that a tween can move, as up to four numbers. A single number stands for all four.
struct TweenValue {
    glm::dvec4 parts;

    TweenValue(double number = 0) : parts(number) {}
    TweenValue(Vec2 vector) : parts(vector, 0, 0) {}
    TweenValue(Vec3 vector) : parts(vector, 0) {}
    TweenValue(Vec4 vector) : parts(vector) {}
    TweenValue(Color color) : parts(color.r, color.g, color.b, color.a) {}
    explicit TweenValue(glm::dvec4 parts) : parts(parts) {}

    template <class T>
    T As() const {
        if constexpr (std::integral<T>) {
            return Saturate<T>(RoundHalfEven(parts.x));
        } else if constexpr (std::floating_point<T>) {
            return static_cast<T>(parts.x);
        } else if constexpr (std::same_as<T, Color>) {
            const Vec4 channels(parts);
            return {channels.x, channels.y, channels.z, channels.w};
        } else {
            return T(parts);
        }
    }
};

}  // namespace zarv
