/*
 * Measures a point's distance from a footprint's rim, and the bounds of the footprint. The corners
 * are treated as bare edges first, and the radius is applied last, which rounds the outline. There
 * must be at least one point.
 */
#include "engine/navigation/footprint.h"

#include <limits>

namespace zarv {
namespace {

float SquaredDistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 segment = to - from;
    const float squaredLength = glm::dot(segment, segment);
    const float along = squaredLength > 0 ? std::clamp(glm::dot(point - from, segment) / squaredLength, 0.f, 1.f) : 0;
    const Vec2 offset = point - from - segment * along;
    return glm::dot(offset, offset);
}

bool CrossesRayToTheRight(Vec2 point, Vec2 from, Vec2 to) {
    // A corner level with the point counts as below it, so an outline passing through that corner
    // is crossed once, not twice, and a level edge never reaches the division.
    return (from.y > point.y) != (to.y > point.y) &&
           point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
}

}  // namespace

float Footprint::SignedDistance(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // An open line begins with an edge from its first point to itself, so nothing joins its two
    // ends.
    Vec2 previous = closed ? points.back() : points.front();
    for (const Vec2& corner : points) {
        nearest = std::min(nearest, SquaredDistanceToSegment(point, previous, corner));
        inside ^= closed && CrossesRayToTheRight(point, previous, corner);
        previous = corner;
    }
    return (inside ? -std::sqrt(nearest) : std::sqrt(nearest)) - radius;
}

Vec2 Footprint::Min() const {
    Vec2 lowest = points.front();
    for (const Vec2& corner : points) lowest = glm::min(lowest, corner);
    return lowest - radius;
}

Vec2 Footprint::Max() const {
    Vec2 highest = points.front();
    for (const Vec2& corner : points) highest = glm::max(highest, corner);
    return highest + radius;
}

}  // namespace zarv
