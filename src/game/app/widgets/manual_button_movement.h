#pragma once

#include "engine/tween/tween.h"
#include "game/framework/transform_object.h"

namespace zarv {

ZARV_ENUM(MovementType, Scale, Position);

/// Pulses or bobs to catch the player's eye, from `PlayTween` until `Reset`.
class ManualButtonMovement : public TransformObject {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// From the resting pose, so that the element never drifts.
    void PlayTween();
    void Reset();

private:
    Tween PlayScaleTween() const;
    Tween PlayPositionTween();
    void SetLift(float height);

    MovementType movementType = MovementType::Scale;
    Ease easeType = Ease::InOutSine;
    /// Seconds for one way.
    float movementDuration = 0.35f;
    float relativeY = 1;
    Tween tweener;
    Vec3 initialScale{1};
    /// How far it is from rest. Its resting height is not kept, because a resized screen moves it.
    float lift = 0;
};

/// Moves for as long as it is enabled.
class ButtonMovement : public ManualButtonMovement {
public:
    void OnEnable() override { PlayTween(); }
    void OnDisable() override { Reset(); }
};

}  // namespace zarv
