/*
 * Runs an endless back-and-forth tween on an object's scale or height. `PlayTween` goes through
 * `Reset` first, so a restart neither stacks tweens nor begins from a half-moved pose.
 */
#include "game/app/widgets/manual_button_movement.h"

namespace zarv {
namespace {

constexpr float kPulseScale = 1.1f;

}  // namespace

void ManualButtonMovement::Describe(Fields& fields) {
    fields("movementType", movementType)("easeType", easeType);
    fields("movementDuration", movementDuration)("relativeY", relativeY);
}

void ManualButtonMovement::OnCreate() {
    // `Reset` restores this scale, so it has to be read before the first tween.
    initialScale = GetTransform().LocalScale();
}

void ManualButtonMovement::PlayTween() {
    Reset();
    tweener = movementType == MovementType::Scale ? PlayScaleTween() : PlayPositionTween();
    tweener.Ease(easeType).Loops(Tween::kForever, LoopType::Yoyo);
}

void ManualButtonMovement::Reset() {
    tweener.Kill();
    GetTransform().SetLocalScale(initialScale);
    SetLift(0);
}

Tween ManualButtonMovement::PlayScaleTween() const {
    return tween::Scale(GetTransform(), initialScale * kPulseScale, movementDuration);
}

Tween ManualButtonMovement::PlayPositionTween() {
    return tween::Value(this, 0.f, relativeY, movementDuration, [this](float height) { SetLift(height); });
}

void ManualButtonMovement::SetLift(float height) {
    // Moves by the difference alone: from a lift of 0.4 to 0.6 adds 0.2 to wherever the object is
    // now, so a shift made by others survives.
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + kUp * (height - lift));
    lift = height;
}

}  // namespace zarv
