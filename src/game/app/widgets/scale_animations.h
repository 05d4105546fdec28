#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/tween_handle.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Swells and shrinks for as long as it is enabled.
class ScaleAnimation : public Component {
public:
    void Describe(Fields& fields) override {
        fields("scaleMultiplier", scaleMultiplier)("animationTime", animationTime);
    }
    void OnCreate() override { startScale = GetTransform().LocalScale(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The share by which it grows.
    float scaleMultiplier = 0.2f;
    float animationTime = 1;
    Vec3 startScale{1};
    Tween selfTween;
};

/// Scales a transform when enabled, once or back and forth, and puts it back when disabled.
class UIScaleTween : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Its own when not set.
    Ref<Transform> target;
    /// To `scaleAmount` on every axis; otherwise to 1 plus `scaleVector`.
    bool scaleWhole = true;
    float scaleAmount = 1.2f;
    Vec3 scaleVector{1};
    Ease ease = Ease::InOutSine;
    float duration = 0.5f;
    bool isLoop = false;
    Vec3 startScale{1};
    Tween scaling;
};

}  // namespace zarv
