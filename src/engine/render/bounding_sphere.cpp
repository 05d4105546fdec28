/*
 * Grows spheres so that they still enclose their contents after a transform or a merge.
 */
#include "engine/render/bounding_sphere.h"

#include <algorithm>

namespace zarv {

BoundingSphere BoundingSphere::Transformed(const Mat4& matrix) const {
    const float largestSquaredScale =
        std::max({glm::dot(matrix[0], matrix[0]), glm::dot(matrix[1], matrix[1]), glm::dot(matrix[2], matrix[2])});
    // The longest matrix column is the largest stretch along an axis, so uneven scaling does not
    // let the contents poke out.
    return {Vec3(matrix * Vec4(center, 1)), radius * std::sqrt(largestSquaredScale)};
}

BoundingSphere BoundingSphere::Joined(const BoundingSphere& other) const {
    const float distance = glm::distance(center, other.center);
    if (distance + other.radius <= radius) return *this;
    if (distance + radius <= other.radius) return other;
    const float joinedRadius = (distance + radius + other.radius) / 2;
    // Radii 1 and 2 at distance 5 give radius 4, with the centre 0.6 of the way across. Equal
    // centres never get here, as one sphere then holds the other.
    return {glm::mix(center, other.center, (joinedRadius - radius) / distance), joinedRadius};
}

}  // namespace zarv
