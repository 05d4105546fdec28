#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace zarv {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr float kPi = 3.14159265358979f;

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Blends with `share` held to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float share) {
    return from + (to - from) * Clamp01(share);
}

/// Where `value` lies between the two ends, held to 0..1; 0 when the ends are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);

/// The vector with its height dropped.
constexpr Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

inline float FlatDistance(Vec3 from, Vec3 to) {
    return glm::length(Flat(to - from));
}

/// Rolls about z, then pitches about x, then turns about y.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`; no rotation when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest turn that takes one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);
/// Blends along the shorter arc, with `share` held to 0..1.
Quat Slerp(Quat from, Quat to, float share);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Vec3 first, Vec3 second);
float Angle(Quat first, Quat second);
/// The shortest signed turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

}  // namespace zarv
