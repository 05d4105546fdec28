/*
 * Plain values for a position with its rotation and for a ground extent around a center.
 */
#pragma once

#include "engine/core/math.h"

namespace zarv {

struct PosRot {
    Vec3 position{0};
    Quat rotation = kNoRotation;
};

/// An extent on the ground, never negative.
class WidthHeight {
public:
    WidthHeight() = default;
    // Signs are dropped, so a difference may be taken in either order: -3 and 4 give 3 by 4.
    WidthHeight(float width, float height, Vec3 center)
        : width(std::abs(width)), height(std::abs(height)), center(center) {}

    float Width() const { return width; }
    float Height() const { return height; }
    Vec3 Center() const { return center; }

private:
    float width = 0;
    float height = 0;
    Vec3 center{0};
};

}  // namespace zarv
