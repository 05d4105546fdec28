/*
 * Works out launch speeds from a distance, an angle strictly between 0 and 90 degrees, and
 * gravity. `LocalLaunchVelocity` and what builds on it use the straight distance, in a frame that
 * faces the target. `CalculateVelocityToReachDestination` and `Launch` split the offset into a
 * level range and a height instead.
 */
#include "game/framework/toolbox/calculate_parable.h"

#include "engine/async/wait.h"
#include "engine/physics/physics.h"

namespace zarv {
namespace {

Vec3 LocalLaunchVelocity(Vec3 from, Vec3 to, float angle, float gravity) {
    // `CalculateVelocity` gives the square, hence the root. A distance of 10 at 45 degrees under a
    // gravity of 10 gives 100, so the speed is 10, with about 7.07 both up and forward.
    const float speed = std::sqrt(CalculateParable::CalculateVelocity(from, to, angle, gravity));
    return Vec3(0, std::sin(glm::radians(angle)), std::cos(glm::radians(angle))) * speed;
}

}  // namespace

float CalculateParable::CalculateVelocity(Vec3 objectPosition, Vec3 targetPosition, float angle, float gravity) {
    return glm::distance(objectPosition, targetPosition) / (std::sin(glm::radians(2 * angle)) / gravity);
}

float CalculateParable::CalculateFlightTime(Vec3 objectPosition, Vec3 targetPosition, float angle, float gravity) {
    return glm::distance(objectPosition, targetPosition) /
           LocalLaunchVelocity(objectPosition, targetPosition, angle, gravity).z;
}

Vec3 CalculateParable::GetLocalVelocityToReachDestination(Vec3 objectPosition, Vec3 targetPosition, float angle) {
    return LocalLaunchVelocity(objectPosition, targetPosition, angle, -Physics::kGravity.y);
}

Vec3 CalculateParable::GetGlobalVelocityToReachDestination(Transform& object, const Transform& target, float angle) {
    object.LookAt(target.Position());
    return object.Rotation() * GetLocalVelocityToReachDestination(object.Position(), target.Position(), angle);
}

Vec3 CalculateParable::CalculateVelocityToReachDestination(Vec3 source, Vec3 target, float angle) {
    const float slope = std::tan(glm::radians(angle));
    const float range = FlatDistance(source, target);
    // A higher target counts as farther away: 5 up at a range of 10 and 45 degrees makes 15.
    const float levelRange = range + (target.y - source.y) / slope;
    const float speed = std::sqrt(levelRange * glm::length(Physics::kGravity) / std::sin(glm::radians(2 * angle)));
    return speed * Normalized(Flat(target - source) + kUp * range * slope);
}

void CalculateParable::Launch(Transform& transform, RigidBody& rigidbody, Vec3 target, float launchAngle) {
    const Vec3 start = transform.Position();
    // Aims at the start's own height to keep forward level, since the slope below already adds the
    // climb.
    transform.LookAt({target.x, start.y, target.z});
    const float slope = std::tan(glm::radians(launchAngle));
    const float range = FlatDistance(start, target);
    // This is the level part of the speed. Gravity and the bracket are both negative while the
    // launch line passes above the target, which the root needs.
    const float speed = std::sqrt(range * range * Physics::kGravity.y / (2 * (target.y - start.y - range * slope)));
    rigidbody.SetVelocity(transform.Rotation() * Vec3(0, slope * speed, speed));
}

Task<> CalculateParable::SimulateProjectileTransform(Ref<Transform> projectile, Vec3 targetPosition, float angle,
                                                     float gravity) {
    const Vec3 launch = LocalLaunchVelocity(projectile->Position(), targetPosition, angle, gravity);
    const float duration = CalculateFlightTime(projectile->Position(), targetPosition, angle, gravity);
    projectile->LookAt(targetPosition);
    for (float elapsed = 0; projectile && elapsed < duration;) {
        // Gravity bends the path in the frame turned at the target, so the straight distance holds
        // even when the heights differ.
        const Vec3 velocity = launch - kUp * gravity * elapsed;
        projectile->SetPosition(projectile->Position() + projectile->Rotation() * velocity * Time::Delta());
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

}  // namespace zarv
