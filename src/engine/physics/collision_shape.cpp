#include "engine/physics/collision_shape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <bit>
#include <cstdint>

#include "engine/physics/bounds_apart.h"
#include "engine/physics/bullet_bridge.h"

namespace zarv {
namespace {

bool Touches(const CollisionShape& shape, Vec3 ballCenter, float ballRadius) {
    const Vec3 gap = ballCenter - shape.NearestCorePoint(ballCenter);
    const float reach = shape.radius + ballRadius;
    return glm::dot(gap, gap) <= reach * reach;
}

/// How far the shape reaches from its centre along the unit vector `axis`; `axes` are the columns of its rotation.
float ReachAlong(const CollisionShape& shape, const glm::mat3& axes, Vec3 axis) {
    return std::abs(glm::dot(axis, axes[0])) * shape.halfExtents.x +
           std::abs(glm::dot(axis, axes[1])) * shape.halfExtents.y +
           std::abs(glm::dot(axis, axes[2])) * shape.halfExtents.z + shape.radius;
}

/// Well above the rounding of the coordinates, and well below anything that a player could see.
constexpr float kClearance = 1e-3f;

/// Whether a plane clearly parts the two shapes: one across a world axis or a face of either. It says nothing of
/// shapes that are merely close, so the exact test below still decides those.
bool ClearlyApart(const CollisionShape& first, const CollisionShape& second) {
    if (BoundsClearlyApart(first.Bounds(), second.Bounds())) return true;
    const Vec3 gap = second.center - first.center;
    const glm::mat3 firstAxes = glm::mat3_cast(first.rotation);
    const glm::mat3 secondAxes = glm::mat3_cast(second.rotation);
    for (const glm::mat3* faces : {&firstAxes, &secondAxes}) {
        for (int i = 0; i < 3; ++i) {
            const Vec3 axis = (*faces)[i];
            const float reach = ReachAlong(first, firstAxes, axis) + ReachAlong(second, secondAxes, axis);
            if (std::abs(glm::dot(gap, axis)) > reach + kClearance) return true;
        }
    }
    return false;
}

/// Whether the centre of `other`, which is always a point of its core, lies well inside the core of the plain box `box`.
/// The two cores then meet, so the shapes overlap however far apart their surfaces are.
bool ClearlyInside(const CollisionShape& box, const CollisionShape& other) {
    // Bullet rounds a box's edges off by at most its default margin, so the core keeps to this much inside its faces.
    constexpr float kDepth = CONVEX_DISTANCE_MARGIN + 1e-3f;
    if (box.radius != 0) return false;
    const Vec3 local = glm::abs(glm::conjugate(box.rotation) * (other.center - box.center));
    return glm::all(glm::lessThanEqual(local, box.halfExtents - kDepth));
}

}  // namespace

WorldBounds CollisionShape::Bounds() const {
    if (IsSphere()) return {center, Vec3(radius)};
    const glm::mat3 axes = glm::mat3_cast(rotation);
    if (std::bit_cast<std::uint32_t>(halfExtents.x) == 0 && std::bit_cast<std::uint32_t>(halfExtents.z) == 0) {
        // A capsule's core is a line along its y axis, and the other axes, scaled by a plain zero, give zeros. They
        // are still added, so that the sums come out as the whole one's do.
        return {center, Vec3(0) + glm::abs(axes[1]) * halfExtents.y + Vec3(0) + radius};
    }
    return {center, glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                        glm::abs(axes[2]) * halfExtents.z + radius};
}

Vec3 CollisionShape::NearestCorePoint(Vec3 point) const {
    if (IsSphere()) return center;
    return center + rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -halfExtents, halfExtents);
}

Vec3 CollisionShape::PushOut(Vec3 ballCenter, float ballRadius) const {
    constexpr float kInsideCore = 1e-4f;
    const Vec3 core = NearestCorePoint(ballCenter);
    const float distance = glm::distance(ballCenter, core);
    const float reach = radius + ballRadius;
    if (distance >= reach) return ballCenter;
    if (distance > kInsideCore) return core + (ballCenter - core) * (reach / distance);

    Vec3 local = glm::conjugate(rotation) * (ballCenter - center);
    const Vec3 depth = halfExtents - glm::abs(local);
    const int axis = depth.x < std::min(depth.y, depth.z) ? 0 : depth.y <= depth.z ? 1 : 2;
    local[axis] = std::copysign(halfExtents[axis] + reach, local[axis]);
    return center + rotation * local;
}

bool BoundsClearlyApart(const WorldBounds& first, const WorldBounds& second) {
    const Vec3 gap = second.center - first.center;
    return glm::any(glm::greaterThan(glm::abs(gap), first.extents + second.extents + kClearance));
}

bool Overlaps(const CollisionShape& first, const CollisionShape& second) {
    if (first.IsSphere()) return Touches(second, first.center, first.radius);
    if (second.IsSphere()) return Touches(first, second.center, second.radius);
    if (ClearlyInside(first, second) || ClearlyInside(second, first)) return true;
    if (ClearlyApart(first, second)) return false;

    BulletShape firstShape(first);
    BulletShape secondShape(second);
    btGjkEpaSolver2::sResults result;
    // The solver measures between the shapes' cores and fails when those intersect.
    const bool apart = btGjkEpaSolver2::Distance(firstShape.Get(), ToBullet(first.center, first.rotation),
                                                 secondShape.Get(), ToBullet(second.center, second.rotation),
                                                 ToBullet(second.center - first.center), result);
    return !apart || result.distance <= firstShape.Get()->getMargin() + secondShape.Get()->getMargin();
}

std::optional<ShapeHit> CastRay(const CollisionShape& shape, Vec3 origin, Vec3 direction, float maxDistance) {
    constexpr float kSkin = 1e-4f;
    if (Touches(shape, origin, kSkin)) return {};

    // Bullet's precision is a share of the ray's length, so the ray ends just behind the shape.
    const float length =
        std::min(maxDistance, glm::distance(origin, shape.center) + glm::length(shape.halfExtents) + shape.radius);
    const Vec3 end = origin + direction * length;
    BulletShape convex(shape);
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback hit(ToBullet(origin), ToBullet(end));
    btCollisionWorld::rayTestSingle(ToBullet(origin, Quat()), ToBullet(end, Quat()), &object, convex.Get(),
                                    ToBullet(shape.center, shape.rotation), hit);
    if (!hit.hasHit()) return {};
    return ShapeHit{hit.m_closestHitFraction * length, FromBullet(hit.m_hitNormalWorld)};
}

}  // namespace zarv
