#pragma once

#include <limits>
#include <optional>
#include <span>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace zarv {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Queries over the enabled colliders, triggers included. They see a collider where it was at the last physics step,
/// or when it was enabled.
class Physics {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};

    /// Fill `results` with as many as fit, nearest to the centre first, and return how many that is.
    static int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> results,
                             LayerMask layers = LayerMask::All());
    static int OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::span<Ref<Collider>> results,
                          LayerMask layers = LayerMask::All());

    /// The first collider that the ray enters.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             LayerMask layers = LayerMask::All());

    /// Lets the queries see what has moved since the last step.
    static void SyncTransforms();

    /// Moves the rigid bodies and sends the trigger callbacks. The frame loop calls this.
    static void Step();
};

}  // namespace zarv
