#include "game/economy/drops/drop_controller.h"

#include "engine/core/random.h"
#include "engine/scene/object_pool.h"

namespace zarv {

namespace {

constexpr float kStrongestForce = 0.5f;
constexpr float kStrongestTorque = 0.1f;

Vec3 RandomUpTo(float limit) {
    return {Random::Range(0.f, limit), Random::Range(0.f, limit), Random::Range(0.f, limit)};
}

}  // namespace

void DropController::Spawn() {
    cf->relativeForce = RandomUpTo(kStrongestForce);
    cf->relativeTorque = RandomUpTo(kStrongestTorque);
    rb->SetIsKinematic(false);
    rb->SetVelocity(Vec3(0));

    life.Kill();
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
