#pragma once

#include "engine/camera/view.h"

namespace zarv {

/// A view's way from the world to the viewport, found once for many points: what `View::WorldToViewport` works out
/// again for each, the turn and the size of the lens, is kept. Every point comes out to the same bits as there.
class ViewportProjection {
public:
    explicit ViewportProjection(const View& view)
        : position(view.position),
          inverse(glm::conjugate(view.rotation)),
          halfSize(std::tan(glm::radians(view.lens.fieldOfView) / 2) * Vec2(view.aspect, 1)),
          lensShift(view.lens.lensShift) {}

    /// A viewport point runs from (0, 0) at the bottom left to (1, 1); its z is the depth.
    Vec3 ToViewport(Vec3 point) const {
        const Vec3 local = inverse * (point - position);
        if (local.z == 0) return {};
        return {Vec2(local) / (2 * local.z * halfSize) + 0.5f - lensShift, local.z};
    }

private:
    Vec3 position;
    Quat inverse;
    /// Half the width and height of what is seen at a depth of one.
    Vec2 halfSize;
    Vec2 lensShift;
};

}  // namespace zarv
