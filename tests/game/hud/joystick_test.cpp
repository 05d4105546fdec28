/*
 * Drives the on-screen joystick with raw touches and reads back the direction it gives. Touch
 * reports one finger's phase and steps the game by a frame, so a check right after it sees the
 * answer. Between Down and Up the input is the finger's offset from where it landed, divided by
 * half the background's width and held to a length of 1.
 */
#include "engine/input/input.h"
#include "game/app/bridges/hud_views.h"
#include "game/hud/feedback/joystick_system.h"
#include "hud_test.h"

namespace zarv {
namespace {

class JoystickTest : public HudTest {
protected:
    static constexpr Vec2 kThumb{200, 600};

    static JoystickSystem& Joystick() { return *FindInScenes<JoystickSystem>(); }

    void Touch(TouchPhase phase, Vec2 pixel, int finger = 0) {
        Input::ReportTouch(finger, phase, pixel);
        game->Step();
    }
};

TEST_F(JoystickTest, AppearsUnderTheFingerAndPushesInProportionUpToItsRim) {
    Touch(TouchPhase::Down, kThumb);
    Wait(0.2);
    EXPECT_LT(glm::distance(OnScreen("Joystick/Ring").value().pixels.Center(), kThumb), 1);

    const float radius = Joystick().Background().Width() / 2;
    // Drags are in radii, and pixel y grows downwards while the input's y grows upwards. The drag
    // {1.2, -1.6} is 2 radii long, so it comes back as the unit vector {0.6, 0.8}.
    const std::pair<Vec2, Vec2> cases[] = {{{0.3f, 0}, {0.3f, 0}}, {{1.5f, 0}, {1, 0}}, {{1.2f, -1.6f}, {0.6f, 0.8f}}};
    for (const auto& [drag, input] : cases) {
        Touch(TouchPhase::Move, kThumb + drag * radius);
        EXPECT_LT(glm::distance(Joystick().GetInput(), input), 0.001f);
    }

    Touch(TouchPhase::Up, kThumb);
    EXPECT_EQ(Joystick().GetInput(), Vec2(0));
    EXPECT_FALSE(OnScreen("Joystick/Ring"));
    game->Tap(kThumb);
    EXPECT_EQ(Analytics("navigation_started").size(), 1u);
}

TEST_F(JoystickTest, IgnoresButtonsASecondFingerAndAFingerThatWasReset) {
    Touch(TouchPhase::Down, OnScreen("SettingsButton").value().pixels.Center());
    Touch(TouchPhase::Move, kThumb);
    EXPECT_FALSE(Joystick().IsControlling());
    Touch(TouchPhase::Up, kThumb);

    Touch(TouchPhase::Down, kThumb);
    Touch(TouchPhase::Move, kThumb + Vec2(200, 0));
    Touch(TouchPhase::Down, {300, 400}, 1);
    Touch(TouchPhase::Move, {100, 400}, 1);
    Touch(TouchPhase::Up, {100, 400}, 1);
    EXPECT_EQ(Joystick().GetInput(), Vec2(1, 0));

    // Finger 0 is still down after the reset, yet its next move of 200 pixels must give no input.
    JoystickBus::Invoke_ResetFinger();
    Touch(TouchPhase::Move, kThumb + Vec2(0, 200));
    EXPECT_EQ(Joystick().GetInput(), Vec2(0));
}

}  // namespace
}  // namespace zarv
