#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace zarv {

struct VectorHelpers {
    /// Anticlockwise from +x.
    static Vec2 RadianToVector2(float radian) { return {std::cos(radian), std::sin(radian)}; }
    static Vec2 DegreeToVector2(float degree) { return RadianToVector2(glm::radians(degree)); }

    /// A level direction, from +z toward +x.
    static Vec3 DegreeToVector3(float degree) {
        const Vec2 direction = DegreeToVector2(degree);
        return {direction.y, 0, direction.x};
    }
};

}  // namespace zarv
