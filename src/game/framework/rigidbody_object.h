#pragma once

#include "engine/physics/rigid_body.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// A behaviour that moves by a rigid body on its object or below it.
class RigidbodyObject : public RBehaviour {
public:
    /// Null when there is none.
    RigidBody* Rigidbody() {
        GetComponentAndAssign(rigidbody, true);
        return rigidbody.Get();
    }

private:
    Ref<RigidBody> rigidbody;
};

}  // namespace zarv
