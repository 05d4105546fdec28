#pragma once

#include "engine/core/math.h"

namespace zarv {

// These tell a length against a bound as `glm::length(vector)` would, mostly from squares: the root is taken only
// for a square within a hair of the bound's, so that the answer is the same to the last bit. Bounds are 0 or more.

/// Far wider than the rounding of a square, so that a square beyond it is beyond the bound whatever the rounding.
inline constexpr float kLengthSquareMargin = 1e-4f;

/// Whether `glm::length(vector) > bound`.
inline bool LongerThan(Vec3 vector, float bound) {
    const float square = glm::dot(vector, vector);
    const float boundSquare = bound * bound;
    if (square > boundSquare * (1 + kLengthSquareMargin)) return true;
    if (square < boundSquare * (1 - kLengthSquareMargin)) return false;
    return std::sqrt(square) > bound;
}

/// Whether `glm::length(vector) < bound`.
inline bool ShorterThan(Vec3 vector, float bound) {
    const float square = glm::dot(vector, vector);
    const float boundSquare = bound * bound;
    if (square < boundSquare * (1 - kLengthSquareMargin)) return true;
    if (square > boundSquare * (1 + kLengthSquareMargin)) return false;
    return std::sqrt(square) < bound;
}

/// `std::min(most, std::sqrt(square))`, without the root when the square is well above `most`'s.
inline float RootAtMost(float most, float square) {
    return square > most * most * (1 + kLengthSquareMargin) ? most : std::min(most, std::sqrt(square));
}

}  // namespace zarv
