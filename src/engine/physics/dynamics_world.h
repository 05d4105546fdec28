#pragma once

#include "engine/physics/collision_world.h"
#include "engine/physics/rigid_body.h"

namespace zarv {

/// Bullet's simulation of the rigid bodies that are not kinematic. It holds only those and the solid colliders right
/// around them, so a sea full of fish costs it nothing.
class DynamicsWorld {
public:
    static void Add(RigidBody& body);
    static void Remove(RigidBody& body);
    static void Step(CollisionWorld& colliders, float seconds);

private:
    class Simulation;
    static Simulation& Current();
};

}  // namespace zarv
