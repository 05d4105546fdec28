/*
 * Plays one authored tween on demand. `Complete`, `Restart` and `Rewind` reuse the tween while it
 * is active and otherwise have `Build` make it from the fields; `Build` picks the target and the
 * kind, then adds the settings that the kinds share.
 */
#include "engine/ui/tween_animation.h"

#include "engine/scene/bound_call.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace zarv {

void TweenAnimation::Describe(Fields& fields) {
    fields("target", target)("kind", kind)("to", to)("alpha", alpha)("from", from);
    fields("delay", delay)("duration", duration)("ease", ease)("loops", loops)("loopType", loopType);
}

void TweenAnimation::DescribeOperations(Operations& operations) {
    operations("Complete", this, &TweenAnimation::Complete)("Restart", this, &TweenAnimation::Restart);
    operations("Rewind", this, &TweenAnimation::Rewind);
}

void TweenAnimation::Complete() {
    if (!tween.IsActive()) tween = Build();
    tween.Complete();
}

void TweenAnimation::Restart() {
    if (tween.IsActive()) {
        tween.Restart();
    } else {
        // A tween just built begins at its start, so it needs no restart.
        tween = Build();
    }
}

void TweenAnimation::Rewind() {
    if (!tween.IsActive()) tween = Build();
    tween.Rewind();
}

Tween TweenAnimation::Build() {
    Transform& moved = target ? *target : GetTransform();
    Tween built;
    switch (kind) {
        case TweenAnimationKind::Scale: built = tween::Scale(moved, to, duration); break;
        case TweenAnimationKind::Rotate: built = tween::RotateLocal(moved, to, duration); break;
        case TweenAnimationKind::Punch: built = tween::PunchScale(moved, to, duration); break;
        case TweenAnimationKind::Move:
            if (auto* rect = moved.Find<RectTransform>()) {
                // Only x and y count for a widget: a `to` of (120, 40, 5) ends at (120, 40).
                built = tween::MoveAnchored(*rect, Vec2(to), duration);
            } else {
                built = tween::MoveLocal(moved, to, duration);
            }
            break;
        case TweenAnimationKind::Fade:
            if (auto* group = moved.Find<CanvasGroup>()) {
                built = tween::Fade(*group, alpha, duration);
            } else if (auto* graphic = moved.Find<Graphic>()) {
                built = tween::Fade(*graphic, alpha, duration);
            } else {
                // Thrown before `tween` is assigned, so the next call tries to build again.
                throw ContentError(moved.DebugName() + " has nothing to fade");
            }
            break;
    }
    // A punch ends where it began, so `ease` and `from` are passed over for it, whatever the
    // content sets.
    if (kind != TweenAnimationKind::Punch) built.Ease(ease);
    if (from && kind != TweenAnimationKind::Punch) built.From();
    // Kept alive, the tween outlasts its end, so a later call replays the same one from the same
    // start instead of building another from wherever the target then stands. `OnDestroy` has to
    // kill it for that reason.
    return built.Delay(delay).Loops(loops, loopType).KeepAlive();
}

}  // namespace zarv
