/*
 * Steps, angles and rotations for vectors and quaternions. Directions pass through UnitOrZero
 * first, so a vector too short to have a direction becomes exact zero, which the rotation builders
 * test for and answer with no rotation or a fallback. Angles leave ToEuler and enter DeltaAngle
 * through WrapDegrees, and RotateTowards measures with Angle before it blends with Slerp.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

#include "engine/core/arc_tangent.h"

namespace zarv {
namespace {

constexpr float kTinyLength = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vector(0);
}

float WrapDegrees(float degrees) {
    // The floor also brings negatives into range: -90 gives -90 + 360 = 270. A tiny negative can
    // round up to 360 itself, so values just below a full turn become 0.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped > 359.9999f ? 0 : wrapped;
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Crossing with a nearly parallel axis would leave almost nothing to normalize, so a direction
    // close to x is crossed with up instead.
    return glm::normalize(glm::cross(direction, std::abs(direction.x) < 0.9f ? kRight : kUp));
}

/// `glm::angleAxis`, but a turn by no angle asks for no sine and cosine: they are the half angle itself, zero of
/// either sign, and 1. Any other angle takes both in one call, which gives each to the bit as its own call would.
Quat TurnAbout(float radians, Vec3 axis) {
    const float half = radians * 0.5f;
    if (half == 0) return Quat(1, axis * half);
    float sine = 0;
    float cosine = 1;
    sincosf(half, &sine, &cosine);
    return Quat(cosine, axis * sine);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return TurnAbout(radians.y, kUp) * TurnAbout(radians.x, kRight) * TurnAbout(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians(Atan2(-axes[2].y, level), 0, 0);
    // Near the vertical, the forward axis has too little horizontal length to give a heading, so
    // the other branch reads it from the right axis and leaves roll at 0.
    if (level > 1e-3f) {
        radians.y = Atan2(axes[2].x, axes[2].z);
        radians.z = Atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, turn and roll are the same thing.
        radians.y = Atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return kNoRotation;
    const Vec3 right = Normalized(glm::cross(up, forward));
    // Here `up` is zero or parallel to `forward` and gives no right axis.
    if (right == Vec3(0)) return FromToRotation(kForward, forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (from == Vec3(0) || to == Vec3(0)) return kNoRotation;
    const float cosine = glm::dot(from, to);
    // For opposite directions both 1 + cosine and the cross product vanish, so a half turn about
    // some perpendicular stands in.
    if (cosine < -0.999999f) return glm::angleAxis(kPi, AnyPerpendicular(from));
    // Normalizing halves the angle: at 90 degrees the scalar and the cross product both have
    // length 1, and become 0.707, the cosine and sine of 45.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Quat Slerp(Quat from, Quat to, float share) {
    return glm::normalize(glm::slerp(from, to, Clamp01(share)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The zero test matters for a negative limit, which would otherwise divide by zero.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Vec3 first, Vec3 second) {
    return glm::degrees(Atan2(glm::length(glm::cross(first, second)), glm::dot(first, second)));
}

float Angle(Quat first, Quat second) {
    const Quat turn = glm::conjugate(first) * second;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, at most 180.
    return glm::degrees(2 * Atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = WrapDegrees(to - from);
    return turn > 180 ? turn - 360 : turn;
}

}  // namespace zarv
