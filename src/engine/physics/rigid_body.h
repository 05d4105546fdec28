#pragma once

#include "engine/scene/object.h"

namespace zarv {

/// Lets forces move an object, and solid colliders stop it. Its own shape is the first collider on it or below it;
/// while that is disabled or a trigger, it passes through everything.
class RigidBody : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// A kinematic body stays where it is put and ignores every force.
    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool kinematic);
    void SetUseGravity(bool use) { useGravity = use; }

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 newVelocity) { velocity = newVelocity; }
    /// Radians per second about the world's axes.
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 newVelocity) { angularVelocity = newVelocity; }

    /// Both in world axes.
    void AddImpulse(Vec3 impulse);
    void AddTorqueImpulse(Vec3 impulse);

private:
    friend class DynamicsWorld;

    void JoinOrLeaveWorld(bool enabled);

    float mass = 1;
    /// Both are the share of the speed lost per second.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;

    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    Vec3 pendingTorqueImpulse{0};
};

/// Pushes the rigid body of its object in every physics step.
class ConstantForce : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFixedUpdate() override;

    /// In world axes.
    Vec3 force{0};
    /// In the object's own axes.
    Vec3 relativeForce{0};
    Vec3 relativeTorque{0};
};

}  // namespace zarv
