#pragma once

#include <optional>

#include "engine/core/math.h"

namespace zarv {

/// A box whose sides are parallel to the world's axes.
struct WorldBounds {
    Vec3 center;
    /// Half the size.
    Vec3 extents;
};

/// A volume in world space: an oriented box grown all round by `radius`. A sphere is a grown point, a capsule a grown
/// line along the shape's own y axis, and a plain box is not grown.
struct CollisionShape {
    Vec3 center;
    Quat rotation;
    Vec3 halfExtents;
    float radius = 0;

    bool IsSphere() const { return halfExtents == Vec3(0); }
    WorldBounds Bounds() const;
    /// The point of the ungrown box that is nearest to `point`.
    Vec3 NearestCorePoint(Vec3 point) const;
    /// Where a ball of that radius has to move to be clear of this shape.
    Vec3 PushOut(Vec3 ballCenter, float ballRadius) const;
};

struct ShapeHit {
    float distance = 0;
    Vec3 normal;
};

bool Overlaps(const CollisionShape& first, const CollisionShape& second);
/// `direction` has length 1. A ray that starts inside the shape does not hit it.
std::optional<ShapeHit> CastRay(const CollisionShape& shape, Vec3 origin, Vec3 direction, float maxDistance);

}  // namespace zarv
