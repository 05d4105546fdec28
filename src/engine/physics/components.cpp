/*
 * Hands a registry the collider, body and force component types, and enters the physics step under
 * the physics phase.
 */
#include "engine/physics/components.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"

namespace zarv {

void RegisterPhysics(Registry& registry) {
    registry.Add<SphereCollider, BoxCollider, CapsuleCollider, RigidBody, ConstantForce>();
    registry.AddSystem(Phase::Physics, &Physics::Step);
}

}  // namespace zarv
