/*
 * Projects points onto axes and lines, and picks points from a list or from the navigation mesh.
 * The line version shifts the point so that the line runs through zero, lets the axis version do
 * the projection, and shifts the result back.
 */
#include "game/framework/extensions/vector_extensions.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/navigation/navigation.h"

namespace zarv::inline Calvane::inline Extensions::inline RExtensionsVector {

Vec3 NearestPointOnAxis(Vec3 axisDirection, Vec3 point, bool isNormalized) {
    const Vec3 axis = isNormalized ? axisDirection : Normalized(axisDirection);
    // The dot product is a length along the axis only when the axis has length one. With (2, 0, 0)
    // passed as normalized, a point at x = 3 would land at 12.
    return axis * glm::dot(point, axis);
}

Vec3 NearestPointOnLine(Vec3 lineDirection, Vec3 point, Vec3 pointOnLine, bool isNormalized) {
    return pointOnLine + NearestPointOnAxis(lineDirection, point - pointOnLine, isNormalized);
}

Vec3 GetClosest(Vec3 position, std::span<const Vec3> list) {
    const auto squaredDistance = [position](Vec3 point) { return glm::dot(point - position, point - position); };
    // An empty list must be caught first, because `min_element` would then return the end, which
    // cannot be read.
    return list.empty() ? Vec3(0) : *std::ranges::min_element(list, {}, squaredDistance);
}

Vec3 WithRandomInCircleForNavMesh(Vec3 origin, float dropRadius) {
    return Navigation::SamplePosition(origin + Random::InsideUnitSphere() * dropRadius, dropRadius).value_or(origin);
}

}  // namespace zarv::inline Calvane::inline Extensions::inline RExtensionsVector
