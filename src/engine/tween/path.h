#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace zarv {

ZARV_ENUM(PathType, Linear, CatmullRom, CubicBezier);

/// A line through space, measured so that equal shares of it are equally long.
class Path {
public:
    Path() = default;
    /// Runs from `start` through the points. For `CubicBezier` they come in threes: a waypoint, then the control points
    /// that lead out of the previous waypoint and into this one; any other count throws `ArgumentError`.
    Path(Vec3 start, const std::vector<Vec3>& points, PathType type, bool closed);

    float Length() const { return distances.back(); }
    /// `share` is held to 0..1.
    Vec3 PointAt(float share) const;

private:
    void AddCorner(Vec3 corner);
    void AddBezier(Vec3 leave, Vec3 arrive, Vec3 end);
    void AddSpline(std::vector<Vec3> points, bool closed);

    std::vector<Vec3> corners{Vec3(0)};
    std::vector<float> distances{0};
};

}  // namespace zarv
