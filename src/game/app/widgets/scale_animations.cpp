/*
 * Both components run a scale tween while enabled and put the starting scale back on disable. The
 * first takes that scale once, at creation, and the second afresh at each enable.
 */
#include "game/app/widgets/scale_animations.h"

#include "engine/tween/tween.h"

namespace zarv {

void ScaleAnimation::OnEnable() {
    if (selfTween.IsPlaying()) return;
    GetTransform().SetLocalScale(startScale);
    selfTween = tween::Scale(GetTransform(), startScale * (1 + scaleMultiplier), animationTime)
                    .Ease(Ease::Linear)
                    .Loops(Tween::kForever, LoopType::Yoyo);
}

void ScaleAnimation::OnDisable() {
    selfTween.Kill();
    GetTransform().SetLocalScale(startScale);
}

void UIScaleTween::Describe(Fields& fields) {
    fields("tr", target)("scaleWhole", scaleWhole)("scaleAmount", scaleAmount)("scaleVector", scaleVector);
    fields("ease", ease)("duration", duration)("isLoop", isLoop);
}

void UIScaleTween::OnEnable() {
    if (!target) target = GetTransform();
    startScale = target->LocalScale();
    // Both targets ignore the starting scale: an amount of 1.2 gives 1.2 on every axis, and a
    // vector of (0.5, 0, 0) gives (1.5, 1, 1).
    const Vec3 endScale = scaleWhole ? Vec3(scaleAmount) : Vec3(1) + scaleVector;
    scaling = tween::Scale(target, endScale, duration).Ease(ease).Loops(isLoop ? Tween::kForever : 1, LoopType::Yoyo);
}

void UIScaleTween::OnDisable() {
    scaling.Kill();
    if (!target) return;
    tween::Complete(target.Get());
    // Set after the tweens are completed, so that the starting scale is what remains.
    target->SetLocalScale(startScale);
}

}  // namespace zarv
