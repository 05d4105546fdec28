/*
 * Runs the camera nodes. PlayCamera borrows a camera for a while: it saves the camera's state in
 * `before`, points it at the target, and gives the state back through Restore, at the normal end
 * or on termination. The queue nodes instead bracket timed waits with OnTaskStarted and
 * OnTaskCompleted.
 */
#include "game/composite/nodes/camera_actions.h"

#include "engine/tween/tween.h"

namespace zarv::inline Kesra::inline Engine::inline Composite::Actions {

void PlayCamera::Describe(Fields& fields) {
    CompositeObject::Describe(fields);
    fields("camera", camera)("target", target)("delay", delay)("duration", duration);
}

std::string PlayCamera::GetCompositeName() const {
    if (!camera) return CompositeObject::GetCompositeName();
    const std::string& cameraName = camera->GetObject().Name();
    if (!target) return fmt::format("Play {} Camera For {}s With {}s Delay", cameraName, duration, delay);
    return fmt::format("Look At {} With {} Camera For {}s After {}s Delay", target->GetObject().Name(), cameraName,
                       duration, delay);
}

Task<CompositeResult> PlayCamera::OnRunning(CancellationToken token) {
    if (!camera) co_return CompositeResult::Succeed;
    if (delay > 0) co_await Delay(delay, Clock::Scaled, token);
    // With no delay there has been no wait yet, so this check keeps a cancelled run from touching
    // the camera.
    token.ThrowIfCancelled();

    // Has to come before the setters below, or Restore would bring back this node's own settings.
    // A filled `before` also marks that there is something to undo.
    before = {camera->GetObject().ActiveSelf(), camera->Follow(), camera->LookAt()};
    camera->SetFollow(target);
    camera->SetLookAt(target);
    camera->GetObject().SetActive(true);
    // With a duration of 0 or less the camera is restored at once, within the same run.
    if (duration > 0) co_await Delay(duration, Clock::Scaled, token);
    Restore();
    co_return CompositeResult::Succeed;
}

void PlayCamera::OnCompositeTerminated() {
    CompositeObject::OnCompositeTerminated();
    // Covers a run that ended during the wait above and never reached its own Restore. After a
    // normal end `before` is empty, and this does nothing.
    Restore();
}

void PlayCamera::Restore() {
    // Emptying `before` while reading it makes a second call harmless.
    const std::optional<CameraState> state = std::exchange(before, std::nullopt);
    if (!state || !camera) return;
    // Follow and look-at go back only while they still hold this node's target, so a value that
    // something else set meanwhile stays. The active flag below is put back regardless.
    if (target == camera->Follow()) camera->SetFollow(state->follow);
    if (target == camera->LookAt()) camera->SetLookAt(state->lookAt);
    camera->GetObject().SetActive(state->active);
}

void ActivateCameraQueueObject::Describe(Fields& fields) {
    InstantAction::Describe(fields);
    fields("priorityKey", priorityKey)("target", target);
}

std::string ActivateCameraQueueObject::GetCompositeName() const {
    return target ? fmt::format("Activate {} Object", target->Name()) : InstantAction::GetCompositeName();
}

Task<> ActivateCameraQueueObject::RunQueued() {
    OnTaskStarted();
    co_await Delay(kShownSeconds, Clock::Scaled);
    OnTaskCompleted();
}

void ActivateCameraQueueObjectWithInfo::Describe(Fields& fields) {
    ActivateCameraQueueObject::Describe(fields);
    fields("infoText", infoText);
}

// The text grows within the shown time, and its shrinking is started but not awaited. If
// kShownSeconds were 3, the task would complete at 4 seconds and the text would shrink until 4.5.
// Without a text the timing is the same.
Task<> ActivateCameraQueueObjectWithInfo::RunQueued() {
    constexpr float kArrivalSeconds = 1;
    constexpr float kPopSeconds = 0.5f;
    OnTaskStarted();
    co_await Delay(kArrivalSeconds, Clock::Scaled);
    if (infoText) tween::Scale(infoText, 1, kPopSeconds);
    co_await Delay(kShownSeconds, Clock::Scaled);
    if (infoText) tween::Scale(infoText, 0, kPopSeconds);
    OnTaskCompleted();
}

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::Actions
