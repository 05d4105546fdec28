#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// A pooled prop that pops in, drifts under a weak random force and shrinks away.
class DropController : public RBehaviour {
public:
    static constexpr float kLifeTime = 10;
    static constexpr float kScaleDuration = 1;

    void Describe(Fields& fields) override { fields("rb", rb)("cf", cf)("graphic", graphic)("coll", coll); }

    void Spawn();

private:
    Tween ScaleGraphic(float scale);
    void ComeToRest();

    Ref<RigidBody> rb;
    Ref<ConstantForce> cf;
    Ref<Transform> graphic;
    Ref<Collider> coll;
    Tween life;
};

}  // namespace zarv
