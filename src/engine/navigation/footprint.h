#pragma once

#include <vector>

#include "engine/core/math.h"

namespace zarv {

/// A flat patch of the sea floor in world space: a point, a line or a polygon, grown all round by `radius`.
/// Points are (x, z).
struct Footprint {
    std::vector<Vec2> points;
    /// Whether the points enclose an area. Otherwise they are a line, or one point.
    bool closed = false;
    float radius = 0;
    float height = 0;
    /// A blocking footprint takes ground away, whatever its height.
    bool blocks = false;

    /// Distance from the rim: negative inside.
    float SignedDistance(Vec2 point) const;
    Vec2 Min() const;
    Vec2 Max() const;

    bool operator==(const Footprint&) const = default;
};

}  // namespace zarv
