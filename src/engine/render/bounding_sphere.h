#pragma once

#include "engine/core/math.h"

namespace zarv {

struct BoundingSphere {
    Vec3 center;
    float radius = 0;

    /// A sphere that holds this one once it is moved, turned and scaled.
    BoundingSphere Transformed(const Mat4& matrix) const;
    /// The smallest sphere that holds both.
    BoundingSphere Joined(const BoundingSphere& other) const;
};

}  // namespace zarv
