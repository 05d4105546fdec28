/*
 * Works out how fog thickens with distance from the eye, and holds the scene's shared settings.
 */
#include "engine/render/atmosphere.h"

#include "engine/core/static.h"

namespace zarv {

Vec2 Atmosphere::FogRange(Vec3 eye) const {
    constexpr float kThinnest = 0.01f;
    // The minimum gap keeps FogAt from interpolating over an empty range. An eye 10 units above
    // the limit, measured from the floor, moves both distances out by 10.
    return Vec2(fogStart, std::max(fogEnd, fogStart + kThinnest)) +
           std::max(eye.y - floorHeight - kHighestFoggedEye, 0.0f);
}

float Atmosphere::FogAt(Vec3 point, Vec3 eye) const {
    const Vec2 range = FogRange(eye);
    return InverseLerp(range.x, range.y, glm::distance(point, eye));
}

Atmosphere& Atmosphere::Current() {
    static Static<Atmosphere> current;
    return *current;
}

}  // namespace zarv
