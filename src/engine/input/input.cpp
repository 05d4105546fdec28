/*
 * Queues what the host reports and turns it into finger and key state once a frame. ReportTouch
 * and ReportKey only append. BeginFrame resets the one-frame flags, replays keys and then touches
 * through Apply, which leads to Press or Lift, and finally calls Hold for each finger still down.
 * The overlay hears of a finger before the public events do, and all of them share one static
 * state.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "engine/core/log.h"
#include "engine/core/static.h"

namespace zarv {
namespace {

/// Far beyond any screen, and near enough that the distance between two touches is still a number.
constexpr float kFarthestPoint = 1e6f;

struct TouchReport {
    int fingerId;
    TouchPhase phase;
    /// None when the host gave no point: the finger stays where it was.
    std::optional<Vec2> screenPosition;
};

struct InputState {
    std::vector<TouchReport> touchReports;
    std::vector<std::pair<Key, bool>> keyReports;
    std::vector<Finger> fingers;
    std::set<Key> heldKeys;
    std::set<Key> newKeys;
    Vec2 pointerPosition;
    bool pointerWentDown = false;
    Ref<TouchOverlay> overlay;
};

Static<InputState> state;

// Logs what a listener throws, so that the remaining deliveries and state changes still happen.
template <class Delivery>
void Deliver(Delivery delivery) {
    try {
        delivery();
    } catch (...) {
        Log::CurrentException("Input");
    }
}

void Press(Finger finger) {
    // Asked before the finger is stored, so that both the list and the event carry the answer.
    if (state->overlay) Deliver([&] { finger.startedOverUi = state->overlay->OnFingerDown(finger); });
    // Tested before the push: only a finger that lands when no other is down counts as the pointer
    // going down.
    state->pointerWentDown |= state->fingers.empty();
    state->fingers.push_back(finger);
    Deliver([&] { Input::OnFingerDown.Invoke(finger); });
}

void Hold(Finger finger) {
    bool letGo = false;
    if (state->overlay) Deliver([&] { letGo = state->overlay->OnFingerUpdate(finger); });
    if (letGo && finger.startedOverUi) {
        finger.startedOverUi = false;
        // Looked up again because the overlay's code may have changed the list. The flag must be
        // cleared in the stored finger as well as in this copy, or the next frame would release it
        // again.
        const auto held = std::ranges::find(state->fingers, finger.id, &Finger::id);
        if (held != state->fingers.end()) held->startedOverUi = false;
        Deliver([&] { Input::OnFingerDown.Invoke(finger); });
    }
    Deliver([&] { Input::OnFingerUpdate.Invoke(finger); });
}

// Takes a copy because the erase destroys the element that callers pass in. Erasing comes before
// the callbacks, so listeners no longer see the finger in Fingers().
void Lift(Finger finger, bool cancelled) {
    finger.cancelled = cancelled;
    std::erase_if(state->fingers, [&](const Finger& held) { return held.id == finger.id; });
    if (state->overlay) Deliver([&] { state->overlay->OnFingerUp(finger); });
    Deliver([&] { Input::OnFingerUp.Invoke(finger); });
}

void Apply(const TouchReport& report) {
    const auto finger = std::ranges::find(state->fingers, report.fingerId, &Finger::id);
    const bool isDown = finger != state->fingers.end();
    if (report.phase == TouchPhase::Down) {
        // A second Down for a held id ends the earlier touch as cancelled before the new one
        // starts.
        if (isDown) Lift(*finger, true);
        if (state->fingers.empty()) state->pointerPosition = *report.screenPosition;
        Press({report.fingerId, *report.screenPosition, *report.screenPosition});
    } else if (isDown) {
        // Updated before any Lift, so the up event carries the last point. The pointer follows the
        // front finger, the oldest, whichever finger this report moved.
        finger->screenPosition = report.screenPosition.value_or(finger->screenPosition);
        state->pointerPosition = state->fingers.front().screenPosition;
        if (report.phase != TouchPhase::Move) Lift(*finger, report.phase == TouchPhase::Cancel);
    }
}

}  // namespace

std::span<const Finger> Input::Fingers() {
    return state->fingers;
}

bool Input::PointerWentDown() {
    return state->pointerWentDown;
}

Vec2 Input::PointerPosition() {
    return state->pointerPosition;
}

bool Input::KeyHeld(Key key) {
    return state->heldKeys.contains(key);
}

bool Input::KeyWentDown(Key key) {
    return state->newKeys.contains(key);
}

void Input::ReportTouch(int fingerId, TouchPhase phase, Vec2 pixel) {
    // Clamping would not cure a NaN, so such points are stopped here; a Down or Move without a
    // usable point is dropped.
    if (std::isfinite(pixel.x) && std::isfinite(pixel.y)) {
        const Vec2 point = glm::clamp(Screen::Flip(pixel), Vec2(-kFarthestPoint), Vec2(kFarthestPoint));
        state->touchReports.push_back({fingerId, phase, point});
    } else if (phase == TouchPhase::Up || phase == TouchPhase::Cancel) {
        // A finger must still come up, or it would stay down for good.
        state->touchReports.push_back({fingerId, phase, std::nullopt});
    }
}

void Input::ReportKey(Key key, bool down) {
    state->keyReports.emplace_back(key, down);
}

void Input::SetOverlay(Ref<TouchOverlay> overlay) {
    state->overlay = overlay;
}

void Input::BeginFrame() {
    state->pointerWentDown = false;
    state->newKeys.clear();
    // A key pressed and released between two frames ends up not held, yet KeyWentDown is true for
    // this frame. A repeated down of a held key is not new.
    for (const auto& [key, down] : std::exchange(state->keyReports, {})) {
        if (!down) {
            state->heldKeys.erase(key);
        } else if (state->heldKeys.insert(key).second) {
            state->newKeys.insert(key);
        }
    }
    // The queue is swapped out first, so a report made by a listener waits for the next frame and
    // does not disturb this loop.
    for (const TouchReport& report : std::exchange(state->touchReports, {})) Apply(report);
    // Goes by index and rereads the size, since listeners may remove fingers. A finger that landed
    // this frame gets its first update here too.
    for (std::size_t i = 0; i < state->fingers.size(); ++i) Hold(Finger(state->fingers[i]));
}

void Input::ReleaseAll() {
    // Queued reports are dropped first, so none from before the release takes effect afterwards.
    state->touchReports.clear();
    state->keyReports.clear();
    state->heldKeys.clear();
    while (!state->fingers.empty()) Lift(state->fingers.back(), true);
}

}  // namespace zarv
