/*
 * Starts play once the levels are in, and turns finger events into the movement of a single touch.
 * `OnFingerDown` adopts a touch, `OnFingerUpdate` moves it on, and the getters work from that
 * finger and two remembered positions. Lifting the finger, disabling the component and turning
 * input off all let go of it.
 */
#include "game/app/state/r_input_handler_system.h"

#include "engine/async/wait.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "game/app/levels/level_system.h"

namespace zarv {

namespace {

constexpr double kStartDelaySeconds = 0.25;

}  // namespace

void RInputHandlerSystem::Construct(IGameStateBroker& stateBroker, RemoteManager& remotes) {
    broker = stateBroker;
    movementFactor = remotes.GetPlayerMovementFactor();
    Run(RunGameOnceLoaded());
}

void RInputHandlerSystem::OnEnable() {
    Input::OnFingerDown.Add(this, &RInputHandlerSystem::OnFingerDown);
    Input::OnFingerUpdate.Add(this, &RInputHandlerSystem::OnFingerUpdate);
    Input::OnFingerUp.Add(this, &RInputHandlerSystem::OnFingerUp);
}

void RInputHandlerSystem::OnDisable() {
    Input::OnFingerDown.RemoveAll(this);
    Input::OnFingerUpdate.RemoveAll(this);
    Input::OnFingerUp.RemoveAll(this);
    // The lift of this finger will not be heard while disabled, and a finger still held would make
    // `OnFingerDown` refuse every later touch.
    finger.reset();
}

Task<> RInputHandlerSystem::RunGameOnceLoaded() {
    co_await Until(&LevelSystem::IsAllLevelLoaded);
    co_await Delay(kStartDelaySeconds, Clock::Scaled);
    RunGame();
}

void RInputHandlerSystem::RunGame() {
    // The broker refuses only a repeated `Running`, so without this check a late call could set a
    // finished game running again.
    if (broker->CurrentGameState() == GameState::WaitingToStart) broker->SetGameRunning();
}

void RInputHandlerSystem::SetCanGetInput(bool value) {
    canGetInput = value;
    if (!canGetInput) finger.reset();
}

void RInputHandlerSystem::UpdateFirstTouchPosition() {
    // Makes the current position the new origin, so `GetScreenPosition` starts again from zero in
    // the middle of a touch.
    if (finger) firstTouchPosition = finger->screenPosition;
}

Vec2 RInputHandlerSystem::GetScreenDelta() const {
    // A move from x = 100 to x = 112 with a factor of 0.5 gives 6.
    return finger ? (finger->screenPosition - lastFramePosition) * movementFactor : Vec2(0);
}

Vec2 RInputHandlerSystem::GetScreenPosition(float multiplier) const {
    return finger ? (finger->screenPosition - firstTouchPosition) * multiplier : Vec2(0);
}

Vec3 RInputHandlerSystem::GetWorldDelta(float distance) const {
    const Camera* camera = Camera::Main();
    if (!finger || !camera) return Vec3(0);
    // Both points are taken at the same depth, so their difference is the sideways movement there.
    const Vec3 from = camera->ScreenToWorldPoint({lastFramePosition, distance});
    const Vec3 to = camera->ScreenToWorldPoint({finger->screenPosition, distance});
    return (to - from) * movementFactor;
}

void RInputHandlerSystem::OnFingerDown(const Finger& touch) {
    if (!canGetInput || touch.startedOverUi || finger) return;
    finger = touch;
    firstTouchPosition = touch.screenPosition;
    lastFramePosition = touch.screenPosition;
}

void RInputHandlerSystem::OnFingerUpdate(const Finger& touch) {
    if (!finger || finger->id != touch.id) return;
    // The old position must be saved before the finger is overwritten, or the delta would always
    // be zero.
    lastFramePosition = finger->screenPosition;
    finger = touch;
}

void RInputHandlerSystem::OnFingerUp(const Finger& touch) {
    if (finger && finger->id == touch.id) finger.reset();
}

}  // namespace zarv
