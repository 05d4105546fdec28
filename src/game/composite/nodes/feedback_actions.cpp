/*
 * Carries out the camera shakes and speed changes of a scripted sequence, and ties the fields of
 * the feedback leaves to their content keys. The speed change relies on `OnCreate` having read the
 * usual scale and step before the first run.
 */
#include "game/composite/nodes/feedback_actions.h"

#include "engine/tween/tween.h"

namespace zarv::inline Kesra::inline Engine::inline Composite::Actions {

void PlaySound::Describe(Fields& fields) {
    InstantAction::Describe(fields);
    fields("sfxType", sfxType);
}

void Vibrate::Describe(Fields& fields) {
    InstantAction::Describe(fields);
    fields("presetType", presetType);
}

void ParticlePlay::Describe(Fields& fields) {
    InstantAction::Describe(fields);
    fields("particle", particle);
}

void ShakeCamera::Describe(Fields& fields) {
    CompositeObject::Describe(fields);
    fields("shakeType", shakeType)("shakeCount", shakeCount)("delay", delay)("waitForComplete", waitForComplete);
}

Task<CompositeResult> ShakeCamera::OnRunning(CancellationToken token) {
    const Task<> series = Shake(std::move(token));
    if (waitForComplete) co_await series;
    co_return CompositeResult::Succeed;
}

Task<> ShakeCamera::Shake(CancellationToken token) {
    // Three shakes with a delay of 1 fall at 0, 1 and 2 scaled seconds, and the series ends at 3.
    // The token is tested again before each shake.
    for (int shaken = 0; shaken < shakeCount && !token.IsCancelled(); ++shaken) {
        Feedback::CameraShake(shakeType);
        co_await Delay(delay, Clock::Scaled, token);
    }
}

void TimeMotion::Describe(Fields& fields) {
    InstantAction::Describe(fields);
    fields("motionValue", motionValue)("motionDuration", motionDuration);
}

void TimeMotion::OnCreate() {
    usualScale = Time::Scale();
    usualFixedStep = Time::FixedStep();
}

void TimeMotion::OnDestroy() {
    InstantAction::OnDestroy();
    // The pending callback uses `this`, so it must not outlive the node.
    motionTimer.Complete();
}

void TimeMotion::Perform() {
    // Finishing an earlier timer first keeps its restore from landing in the middle of the new
    // motion.
    motionTimer.Complete();
    SetTimeScale(motionValue);
    // Unscaled, because at a speed of 0.2 a scaled timer of 1 second would take 5 real ones.
    motionTimer = tween::DelayedCall(this, motionDuration, [this] { SetTimeScale(usualScale); }).Unscaled();
}

void TimeMotion::SetTimeScale(float scale) const {
    Time::SetScale(scale);
    // Scaling the step too keeps the physics steps per real second the same: at half speed a step
    // of 0.02 becomes 0.01, still 50 a second.
    Time::SetFixedStep(usualFixedStep * scale);
}

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::Actions
