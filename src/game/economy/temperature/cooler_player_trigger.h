#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_handle.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

class CoolerManager;

/// Notices the creature within a cooler's reach, and lights the cool water while it is there.
class CoolerPlayerTrigger : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SetRadius(float radius);
    void PlayAnimation();
    void StopAnimation();

private:
    Ref<CoolerManager> currentCoolerManager;
    Color activeColor;
    Color deactiveColor;
    Ref<SpriteRenderer> areaRenderer;
    Ref<ParticleSystem> coolerParticle;
    Ref<SphereCollider> triggerCollider;
    Ref<Animator> coolerAnimator;
    Tween colorTween;
};

/// The ring that shows how far a cooler reaches.
class CoolerDetector : public RBehaviour {
public:
    static constexpr float kBaseScale = 1.2f;

    void Describe(Fields& fields) override { fields("detector", detector); }
    void SetLength(float radius) { detector->SetLocalScale(Vec3(1) * radius * kBaseScale / 3.f); }

private:
    Ref<Transform> detector;
};

}  // namespace zarv
