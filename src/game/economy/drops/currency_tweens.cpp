/*
 * Builds the tweens that move, turn and scale a pickup's body, and keeps one handle for each kind.
 * Tweens of different kinds run side by side, while `Replace` sees to it that two of a kind never
 * pull at the body together. `Initialize` has to come first, as the builders read the shared data.
 */
#include "game/economy/drops/currency_tweens.h"

#include "engine/core/random.h"

namespace zarv {

namespace {

// Shared by the world jump and the local one, so that dropping, spending and collecting follow the
// same kind of arc.
constexpr int kJumps = 1;
constexpr float kJumpPower = 2.5f;
constexpr float kFullTurn = 360;

}  // namespace

Tween CurrencyTweens::ScaleTween(float scale, float duration, Ease ease) {
    scaleTween.Complete();
    return Replace(scaleTween, tween::Scale(localData->body, scale, duration).Ease(ease));
}

Tween CurrencyTweens::JumpTween(Vec3 worldPosition, float duration, Ease ease) {
    return Replace(jumpTween, tween::Jump(localData->body, worldPosition, kJumpPower, kJumps, duration).Ease(ease));
}

Tween CurrencyTweens::LocalJumpTween() {
    const Vec3 end = kUp * Configs().collectJumpOffset;
    return Replace(jumpTween, tween::JumpLocal(localData->body, end, kJumpPower, kJumps, Configs().collectJumpDuration)
                                  .Ease(Configs().collectJumpEase));
}

Tween CurrencyTweens::FloatingTween() {
    return Replace(floatingTween,
                   tween::MoveLocal(localData->body, Configs().floatingOffset, Configs().floatingDuration)
                       .Relative()
                       .Ease(Configs().floatingEase)
                       .Loops(Tween::kForever, LoopType::Yoyo));
}

Tween CurrencyTweens::SelfRotateTween() {
    // Each loop starts where the last one ended, so the body keeps turning instead of snapping
    // back.
    return Replace(rotateTween, tween::RotateLocal(localData->body, Configs().rotateValue, Configs().rotateSpeed,
                                                   RotateMode::Beyond360)
                                    .Relative()
                                    .Ease(Configs().rotateEase)
                                    .Loops(Tween::kForever, LoopType::Incremental));
}

Tween CurrencyTweens::RandomRotateTween() {
    const Vec3 turn{Random::Range(0.f, kFullTurn), Random::Range(0.f, kFullTurn), Random::Range(0.f, kFullTurn)};
    // The same random turn is repeated in each loop. From (0, 90, 0) a turn of (10, 20, 30) leads
    // to (10, 110, 30), and then to (20, 130, 60).
    const Vec3 end = localData->body->EulerAngles() + turn;
    return Replace(randomRotateTween, tween::Rotate(localData->body, end, Configs().spendRotateDuration)
                                          .Ease(Configs().spendRotateEase)
                                          .Loops(Tween::kForever, LoopType::Incremental));
}

void CurrencyTweens::KillTweens() {
    // A drop cut short at scale 0.4 goes to 1 here. If it were only killed, the body would stay at
    // 0.4, as hovering has no scale tween.
    scaleTween.Complete();
    for (Tween* motion : {&jumpTween, &rotateTween, &floatingTween, &randomRotateTween}) motion->Kill();
}

Tween CurrencyTweens::Replace(Tween& running, const Tween& next) {
    // The old tween has to be killed before its handle is overwritten, since nothing here could
    // stop it afterwards.
    running.Kill();
    running = next;
    return running.OwnedBy(this);
}

}  // namespace zarv
