#pragma once

#include <span>
#include <vector>

#include "engine/core/fields.h"

namespace zarv {

/// A strip of ground along points of {x, z}; with one point, a disc.
struct Strip {
    std::vector<Vec2> points;
    float width = 4;

    void Describe(Fields& fields) { fields("points", points)("width", width); }

    /// Negative inside.
    float DistanceFromEdge(Vec2 point) const;
};

bool IsInsidePolygon(Vec2 point, std::span<const Vec2> polygon);

}  // namespace zarv
