#pragma once

#include "engine/physics/rigid_body.h"

namespace zarv {

/// Projectile arcs. Angles are in degrees above the level; `gravity`, where given, is a magnitude.
struct CalculateParable {
    /// The square of the launch speed that covers the distance on level ground.
    static float CalculateVelocity(Vec3 objectPosition, Vec3 targetPosition, float angle, float gravity);
    static float CalculateFlightTime(Vec3 objectPosition, Vec3 targetPosition, float angle, float gravity);

    /// Under the physics gravity, for a thrower that faces the target.
    static Vec3 GetLocalVelocityToReachDestination(Vec3 objectPosition, Vec3 targetPosition, float angle);
    /// Also turns the object to face the target.
    static Vec3 GetGlobalVelocityToReachDestination(Transform& object, const Transform& target, float angle);
    /// Allows roughly for a difference in height.
    static Vec3 CalculateVelocityToReachDestination(Vec3 source, Vec3 target, float angle);

    /// Turns the transform and throws the body so that it comes down on the target.
    static void Launch(Transform& transform, RigidBody& rigidbody, Vec3 target, float launchAngle);

    /// Flies the transform there frame by frame, without physics.
    static Task<> SimulateProjectileTransform(Ref<Transform> projectile, Vec3 targetPosition, float angle,
                                              float gravity);
};

}  // namespace zarv
