/*
 * Flattens a path of any type into straight pieces and stores beside each corner its distance from
 * the start. PointAt searches those distances, which makes speed even along the path whatever the
 * spacing of the points. Splines are turned into Bezier curves, and those into corners, so
 * everything passes through AddCorner.
 */
#include "engine/tween/path.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace zarv {
namespace {

/// Enough that a camera riding a curve shows no corners.
constexpr int kCornersPerCurve = 48;

}  // namespace

Path::Path(Vec3 start, const std::vector<Vec3>& points, PathType type, bool closed) : corners{start} {
    switch (type) {
        case PathType::Linear:
            for (const Vec3& point : points) AddCorner(point);
            break;
        case PathType::CatmullRom: AddSpline(points, closed); break;
        case PathType::CubicBezier:
            if (points.size() % 3 != 0) throw ArgumentError("a Bezier path needs three points for each waypoint");
            for (std::size_t i = 0; i < points.size(); i += 3) AddBezier(points[i + 1], points[i + 2], points[i]);
            break;
    }
    // A closed spline has already come back to the start, so there this adds a piece of no length.
    if (closed) AddCorner(start);
}

Vec3 Path::PointAt(float share) const {
    const float distance = Clamp01(share) * Length();
    // Finds the first corner strictly beyond the distance, which steps over pieces of no length.
    // With distances 0, 3 and 7, a share of 0.5 is 3.5 and lies an eighth of the way along the
    // second piece.
    const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
    if (next == corners.size()) return corners.back();
    return Lerp(corners[next - 1], corners[next], InverseLerp(distances[next - 1], distances[next], distance));
}

void Path::AddCorner(Vec3 corner) {
    // The distance must be taken first, while the last corner is still the previous one.
    distances.push_back(Length() + glm::distance(corners.back(), corner));
    corners.push_back(corner);
}

void Path::AddBezier(Vec3 leave, Vec3 arrive, Vec3 end) {
    const Vec3 start = corners.back();
    // Starts at 1 because the curve's start is already a corner.
    for (int step = 1; step <= kCornersPerCurve; ++step) {
        const float share = static_cast<float>(step) / kCornersPerCurve;
        const float rest = 1 - share;
        AddCorner(rest * rest * (rest * start + 3 * share * leave) + share * share * (3 * rest * arrive + share * end));
    }
}

void Path::AddSpline(std::vector<Vec3> points, bool closed) {
    points.insert(points.begin(), corners.front());
    // Repeated neighbours would make spans of no length and distort the handles around them.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const int count = static_cast<int>(points.size());
    const auto at = [&](int index) {
        // A closed path wraps round, so -1 means the last point. An open one repeats its end
        // points.
        return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    // A Catmull-Rom span is the Bezier curve whose control points lie a sixth of the neighbours' distance away.
    const auto handle = [&](int index) { return (at(index + 1) - at(index - 1)) / 6.f; };
    // A closed path has one span more, from the last point back to the first.
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        AddBezier(at(i) + handle(i), at(i + 1) - handle(i + 1), at(i + 1));
    }
}

}  // namespace zarv
