/*
 * Answers two questions about a point on the ground: how far it lies from the edge of a strip, and
 * whether a polygon holds it.
 */
#include "engine/model/ground_plan.h"

#include <algorithm>
#include <limits>

namespace zarv {

float Strip::DistanceFromEdge(Vec2 point) const {
    float nearest = std::numeric_limits<float>::infinity();
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vec2 from = points[index];
        const Vec2 leg = points[std::min(index + 1, points.size() - 1)] - from;
        // The last point is paired with itself, which gives a leg of no length. Taking 0 there
        // avoids 0 / 0 and is what makes a single point a disc.
        const float share = leg == Vec2(0) ? 0 : Clamp01(glm::dot(point - from, leg) / glm::dot(leg, leg));
        nearest = std::min(nearest, glm::distance(point, from + leg * share));
    }
    return nearest - width / 2;
}

bool IsInsidePolygon(Vec2 point, std::span<const Vec2> polygon) {
    bool isInside = false;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2& from = polygon[index];
        const Vec2& to = polygon[(index + 1) % polygon.size()];
        // Counting only one end of the height range makes a corner shared by two edges count once.
        // It also skips level edges, which would divide by zero below.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        const float crossing = from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
        if (point.x < crossing) isInside = !isInside;
    }
    return isInside;
}

}  // namespace zarv
