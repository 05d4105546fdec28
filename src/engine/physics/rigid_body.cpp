/*
 * Keeps a body in the dynamics world only while it is enabled and not kinematic. Linear impulses
 * change its velocity at once, while torque impulses add up in `pendingTorqueImpulse`.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/physics/dynamics_world.h"

namespace zarv {

void RigidBody::Describe(Fields& fields) {
    fields("mass", mass)("drag", drag)("angularDrag", angularDrag);
    fields("useGravity", useGravity)("isKinematic", isKinematic);
}

void RigidBody::Validate() {
    // AddImpulse divides by the mass.
    if (mass <= 0) throw ArgumentError("a rigid body needs a mass above 0");
}

void RigidBody::OnEnable() {
    JoinOrLeaveWorld(true);
}

void RigidBody::OnDisable() {
    JoinOrLeaveWorld(false);
}

void RigidBody::SetIsKinematic(bool kinematic) {
    // The flag changes before JoinOrLeaveWorld reads it; setting the same value again keeps the
    // velocities.
    if (std::exchange(isKinematic, kinematic) == kinematic) return;
    velocity = angularVelocity = pendingTorqueImpulse = Vec3(0);
    JoinOrLeaveWorld(IsActiveAndEnabled());
}

void RigidBody::JoinOrLeaveWorld(bool enabled) {
    if (enabled && !isKinematic) {
        DynamicsWorld::Add(*this);
    } else {
        // Also reached by a body that is enabled while kinematic, so Remove may get one that was
        // never added.
        DynamicsWorld::Remove(*this);
    }
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (!isKinematic) velocity += impulse / mass;
}

void RigidBody::AddTorqueImpulse(Vec3 impulse) {
    if (!isKinematic) pendingTorqueImpulse += impulse;
}

void ConstantForce::Describe(Fields& fields) {
    fields("force", force)("relativeForce", relativeForce)("relativeTorque", relativeTorque);
}

void ConstantForce::OnFixedUpdate() {
    RigidBody& body = Require<RigidBody>();
    const Quat rotation = GetTransform().Rotation();
    // Force 10 on mass 2 adds 5 * kFixedStep to the velocity.
    body.AddImpulse((force + rotation * relativeForce) * Time::kFixedStep);
    body.AddTorqueImpulse(rotation * relativeTorque * Time::kFixedStep);
}

}  // namespace zarv
