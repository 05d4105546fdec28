/*
 * Runs the life of a pooled prop as one sequence that ends with its return to the pool, and resets
 * the physics at the start for the next use.
 */
#include "game/economy/drops/drop_controller.h"

#include "engine/scene/object_pool.h"
#include "game/framework/utilities.h"

namespace zarv {

namespace {

constexpr float kStrongestForce = 0.5f;
constexpr float kStrongestTorque = 0.1f;

}  // namespace

void DropController::Spawn() {
    cf->relativeForce = Utilities::RandomizeValues(0, kStrongestForce);
    cf->relativeTorque = Utilities::RandomizeValues(0, kStrongestTorque);
    // The last life ended with a kinematic body, which forces would not move.
    rb->SetIsKinematic(false);
    rb->SetVelocity(Vec3(0));

    life.Kill();
    // Growing takes 1 second, drifting 10 - 1 = 9 and shrinking 1 more, so the prop is gone after
    // 11 seconds.
    life = Sequence(this)
               .Append(ScaleGraphic(1))
               .AppendCallback([this] { coll->SetEnabled(true); })
               .AppendInterval(kLifeTime - kScaleDuration)
               .AppendCallback([this] { ComeToRest(); })
               .Append(ScaleGraphic(0))
               .OnComplete([this] { ObjectPool::Despawn(GetObject()); });
}

Tween DropController::ScaleGraphic(float scale) {
    return tween::Scale(graphic, scale, kScaleDuration).Ease(Ease::InOutSine);
}

void DropController::ComeToRest() {
    coll->SetEnabled(false);
    rb->SetVelocity(Vec3(0));
    rb->SetIsKinematic(true);
}

}  // namespace zarv
