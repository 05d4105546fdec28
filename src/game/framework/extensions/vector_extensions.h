#pragma once

#include <span>

#include "engine/core/math.h"

namespace zarv::inline Calvane::inline Extensions::inline RExtensionsVector {

// clang-format off
constexpr Vec2 xy(Vec3 v) { return {v.x, v.y}; }
constexpr Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
constexpr Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
constexpr Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }
constexpr Vec3 WithXY(Vec3 v, float x, float y) { return {x, y, v.z}; }
constexpr Vec3 WithYZ(Vec3 v, float y, float z) { return {v.x, y, z}; }
constexpr Vec3 WithXZ(Vec3 v, float x, float z) { return {x, v.y, z}; }
constexpr Vec2 WithX(Vec2 v, float x) { return {x, v.y}; }
constexpr Vec2 WithY(Vec2 v, float y) { return {v.x, y}; }
constexpr Vec3 WithZ(Vec2 v, float z) { return {v.x, v.y, z}; }
constexpr Vec3 AddX(Vec3 v, float x) { return WithX(v, v.x + x); }
constexpr Vec3 AddY(Vec3 v, float y) { return WithY(v, v.y + y); }
constexpr Vec3 AddZ(Vec3 v, float z) { return WithZ(v, v.z + z); }
constexpr Vec2 AddX(Vec2 v, float x) { return WithX(v, v.x + x); }
constexpr Vec2 AddY(Vec2 v, float y) { return WithY(v, v.y + y); }
// clang-format on

Vec3 NearestPointOnAxis(Vec3 axisDirection, Vec3 point, bool isNormalized = false);
Vec3 NearestPointOnLine(Vec3 lineDirection, Vec3 point, Vec3 pointOnLine, bool isNormalized = false);
/// The first of the nearest; zero when there are none.
Vec3 GetClosest(Vec3 position, std::span<const Vec3> list);

inline Quat EulerToQuaternion(Vec3 degrees) {
    return FromEuler(degrees);
}

inline Vec3 QuaternionToEuler(Quat rotation) {
    return ToEuler(rotation);
}

/// A random place on the navigation mesh within the radius, or `origin` when there is none.
Vec3 WithRandomInCircleForNavMesh(Vec3 origin, float dropRadius);

}  // namespace zarv::inline Calvane::inline Extensions::inline RExtensionsVector
