/*
 * Turns one finger's drag into a steering input and draws the stick under it. `Construct` finds or
 * creates the stick; from then on the finger that came down first owns it, and its id in
 * `myFinger` decides which updates count. `Release` is the single way back to rest, used at setup,
 * when the finger lifts, on disable and on a reset from the bus.
 */
#include "game/hud/feedback/joystick_system.h"

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/bridges/hud_views.h"
#include "game/app/events/tutorial_events.h"

namespace zarv {
namespace {

constexpr float kAppearSeconds = 0.15f;

// Searches depth first and returns the first match, or null. The root's own tag is not looked at.
Transform* FindTagged(const Transform& root, std::string_view tag) {
    for (Transform* child : root.Children()) {
        if (child->GetObject().Tag() == tag) return child;
        if (Transform* found = FindTagged(*child, tag)) return found;
    }
    return nullptr;
}

}  // namespace

void JoystickSystem::Describe(Fields& fields) {
    fields("joystickDirection", joystickDirection)("joystickPrefab", joystickPrefab)("handleLimit", handleLimit);
}

void JoystickSystem::Construct(CamSystem& cameras) {
    canvas = cameras.MasterCanvas();
    const Ref<Transform> hud = FindTagged(canvas->GetTransform(), "HUD");
    const Transform* joystick = FindTagged(*hud, "Joystick");
    // A stick already in the HUD is preferred; the prefab is placed under the HUD only if there is
    // none. Either must carry `JoystickProps`.
    joystickProps = (joystick ? joystick->GetObject() : joystickPrefab.Instantiate(hud.Get())).Require<JoystickProps>();
    JoystickBus::OnResetFinger.Add(this, &JoystickSystem::Release);
    Release();
}

void JoystickSystem::OnEnable() {
    Input::OnFingerDown.Add(this, &JoystickSystem::OnFingerDown);
    Input::OnFingerUpdate.Add(this, &JoystickSystem::OnFingerUpdate);
    Input::OnFingerUp.Add(this, &JoystickSystem::OnFingerUp);
}

void JoystickSystem::OnDisable() {
    Input::OnFingerDown.RemoveAll(this);
    Input::OnFingerUpdate.RemoveAll(this);
    Input::OnFingerUp.RemoveAll(this);
    // No finger-up will be heard from here on, so the stick has to be let go now or the input
    // would stay as it was.
    Release();
}

void JoystickSystem::OnFingerDown(const Finger& finger) {
    if (IsControlling() || finger.startedOverUi) return;
    myFinger = finger.id;
    // Where it came down: a finger that a button in the world let go of steers from where it started.
    joyPosition = finger.startScreenPosition;

    Transform& background = Background().GetTransform();
    background.GetObject().SetActive(true);
    // From screen pixels to canvas units around the centre: on a 1920 by 1080 screen with a scale
    // factor of 2, a touch at (1160, 540) gives (100, 0).
    background.SetLocalPosition({(joyPosition - Vec2(Screen::Size()) / 2.f) / canvas->ScaleFactor(), 0});
    tween::Scale(background, 1.f, kAppearSeconds);

    EventManager::Tutorial::OnStartMove.Invoke();
    // `std::exchange` returns the old flag, so the analytics call is made on the first touch only.
    if (!std::exchange(wasEverTouched, true)) RAnalytics::Player::NavigationStarted();
}

void JoystickSystem::OnFingerUpdate(const Finger& finger) {
    if (myFinger != finger.id) return;

    // The radius counts as pixels here, so full speed takes the same drag at any window size.
    const Vec2 push = finger.screenPosition - joyPosition;
    const float radius = Background().Width() / 2;
    // Length is capped at 1. With a radius of 100, a push of (50, 0) gives (0.5, 0) and one of
    // (300, 0) gives (1, 0).
    input = glm::length(push) > radius ? Normalized(push) : push / radius;
    // Dropped after the cap, so a far diagonal push on a one-way stick gives about 0.71, not 1.
    if (joystickDirection == JoyStickDirection::Horizontal) input.y = 0;
    if (joystickDirection == JoyStickDirection::Vertical) input.x = 0;
    Handle().SetAnchoredPosition(input * radius * handleLimit);
}

void JoystickSystem::OnFingerUp(const Finger& finger) {
    if (myFinger == finger.id) Release();
}

void JoystickSystem::Release() {
    // With no id held, later updates of the same finger are ignored until a new touch.
    myFinger.reset();
    input = Vec2(0);
    // `OnDisable` may come before `Construct` has found the stick; finger and input are cleared by
    // then.
    if (!joystickProps || !joystickProps->handle) return;

    Transform& background = Background().GetTransform();
    // Stops the growth begun in `OnFingerDown`, which would otherwise undo the zero scale that the
    // next touch grows from.
    tween::Kill(&background);
    background.SetLocalScale(Vec3(0));
    background.GetObject().SetActive(false);
    Handle().SetAnchoredPosition(Vec2(0));
}

}  // namespace zarv
