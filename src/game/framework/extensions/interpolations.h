#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

/// Smoothing of numbers, vectors and rotations toward a target, steady at any frame rate. `speed` is a rate per second.
namespace zarv::inline Calvane::inline Extensions::inline RInterpolations {

template <class T>
T Expo(T to, T current, float speed, float dt) {
    return to + (current - to) * std::min(std::exp(-speed * dt), 1.f);
}

inline Quat Expo(Quat to, Quat current, float speed, float dt) {
    return Slerp(to, current, std::exp(-speed * dt));
}

/// A spring that arrives as fast as it can without swinging past.
template <class T>
T CriticallyDamped(T to, T current, T& velocity, float speed, float dt) {
    const float damping = 1 + speed * dt;
    velocity = (velocity - (current - to) * (speed * speed * dt)) / (damping * damping);
    return current + velocity * dt;
}

inline Quat CriticallyDamped(Quat to, Quat current, Vec4& velocity, float speed, float dt) {
    constexpr float kShortestUsable = 1e-5f;
    const auto parts = [](Quat rotation) { return Vec4(rotation.x, rotation.y, rotation.z, rotation.w); };
    const Vec4 next =
        CriticallyDamped(parts(glm::dot(to, current) < 0 ? -to : to), parts(current), velocity, speed, dt);
    const Vec4 unit = glm::length(next) > kShortestUsable ? glm::normalize(next) : Vec4(0);
    return {unit.w, unit.x, unit.y, unit.z};
}

}  // namespace zarv::inline Calvane::inline Extensions::inline RInterpolations
