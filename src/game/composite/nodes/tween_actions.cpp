/*
 * Starts tweens on transforms from a scripted sequence, and lets another node wait for them.
 * `TweenAction::OnRunning` hands the last run's tween to the virtual `Start`, applies ease and
 * update type to the new one and keeps it in `latest`. `IsCompleted` reads that same tween, which
 * is how `TweenWait` can follow a node that has long returned. A node can therefore be in the
 * state `Succeed` while its tween still plays.
 */
#include "game/composite/nodes/tween_actions.h"

namespace zarv::inline Kesra::inline Engine::inline Composite::Actions::inline TweenActions {

void TweenAction::Describe(Fields& fields) {
    TweenCompositeObject::Describe(fields);
    // The keys for the target and for the wait vary by class and come from the constructor,
    // because content spells them differently.
    fields(targetKey, target)("duration", duration)("ease", ease);
    fields(waitKey, waitTillComplete)("updateType", updateType);
}

std::string TweenAction::NameBy(std::string_view pattern) const {
    if (!target) return TweenCompositeObject::GetCompositeName();
    // `{0}` is the target's name and `{1}` the duration. The pattern is chosen while running, so
    // fmt has to be told not to check it at compile time.
    return fmt::format(fmt::runtime(pattern), target->GetObject().Name(), duration);
}

Task<CompositeResult> TweenAction::OnRunning(CancellationToken token) {
    // `Start` must see the old tween before `latest` is overwritten, as this is the only handle to
    // it.
    latest = Start(latest).Ease(ease).UpdateIn(updateType);
    // Without the wait the token is not used, so cancelling the sequence leaves the tween playing.
    if (waitTillComplete) co_await latest.Wait(std::move(token));
    co_return CompositeResult::Succeed;
}

void TMove::Describe(Fields& fields) {
    TweenAction::Describe(fields);
    fields("localPosition", localPosition)("relativePosition", relativePosition)("position", position);
}

std::string TMove::GetCompositeName() const {
    return NameBy(waitTillComplete ? "DO Move {0} For {1}s Seconds and Wait for Complete"
                                   : "DO Move {0} For {1}s Seconds.");
}

Tween TMove::Start(const Tween& previous) {
    previous.Kill();
    // Read after the kill, so a relative move counts from where the target stands now. With an
    // offset of 2 and a target at 5 it ends at 7; run again when it has got to 6, it ends at 8.
    const Vec3 origin = !relativePosition ? Vec3(0) : localPosition ? target->LocalPosition() : target->Position();
    return localPosition ? tween::MoveLocal(target, origin + position, duration)
                         : tween::Move(target, origin + position, duration);
}

void TRotate::Describe(Fields& fields) {
    TweenAction::Describe(fields);
    fields("localRotation", localRotation)("rotation", rotation);
}

std::string TRotate::GetCompositeName() const {
    return NameBy(waitTillComplete ? "DO Rotate {0} For {1}s Seconds and Wait for Complete"
                                   : "DO Rotate {0} For {1}s Seconds.");
}

Tween TRotate::Start(const Tween& previous) {
    previous.Kill();
    return localRotation ? tween::RotateLocal(target, rotation, duration) : tween::Rotate(target, rotation, duration);
}

void TPunchScale::Describe(Fields& fields) {
    TweenAction::Describe(fields);
    fields("punchScale", punchScale);
}

std::string TPunchScale::GetCompositeName() const {
    return NameBy(waitTillComplete ? "DO Punch Scale {0} for {1}s Seconds and Wait for Complete"
                                   : "DO Punch Scale {0} For {1}s Seconds");
}

Tween TPunchScale::Start(const Tween& previous) {
    // Completed and not just killed, so the new punch does not take a scale caught in mid-punch as
    // its base.
    previous.Kill(/*complete=*/true);
    return tween::PunchScale(target, punchScale, duration, /*vibrato=*/1);
}

void TScale::Describe(Fields& fields) {
    TweenAction::Describe(fields);
    fields("scaleValue", scaleValue);
}

void ShakeAction::Describe(Fields& fields) {
    TweenAction::Describe(fields);
    fields("vibrato", options.vibrato)("randomness", options.randomness)("fadeout", options.fadeOut);
}

void TShake::Describe(Fields& fields) {
    ShakeAction::Describe(fields);
    // Snapping is offered here and not in `ShakeAction`, so `TShakeRotation` keeps the default.
    fields("strength", strength)("snapping", options.snapping);
}

void TShakeRotation::Describe(Fields& fields) {
    ShakeAction::Describe(fields);
    fields("strength", strength);
}

void TPath::Describe(Fields& fields) {
    TweenAction::Describe(fields);
    fields("pointContainer", pointContainer)("pathType", pathType)("useDurationAsSpeed", useDurationAsSpeed);
    fields("lookAtDuration", lookAtDuration)("setOptions", setOptions);
}

void TPath::OnCreate() {
    // World positions are copied once, so moving the points later does not change the path.
    for (const Transform* point : pointContainer->Children()) points.push_back(point->Position());
}

Tween TPath::Start(const Tween& previous) {
    previous.Kill();
    const Tween journey = tween::FollowPath(target, points, duration,
                                            {.type = pathType, .closed = setOptions, .lookAhead = lookAtDuration});
    // As a speed, a value of 10 covers a path of 50 units in 5 seconds.
    return useDurationAsSpeed ? journey.SpeedBased() : journey;
}

void TweenWait::Describe(Fields& fields) {
    TweenCompositeObject::Describe(fields);
    fields("tweenToWait", tweenToWait);
}

Task<CompositeResult> TweenWait::OnRunning(CancellationToken token) {
    // Looks at the tween, not at the other node's state. With `tweenToWait` unset the condition
    // never holds, and the wait lasts until it is cancelled.
    co_await Until([this] { return IsCompleted(); }, std::move(token));
    co_return CompositeResult::Succeed;
}

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::Actions::inline TweenActions
