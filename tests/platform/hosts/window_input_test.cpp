/*
 * Feeds hand-made SDL events to ReportInputEvent and reads the result back through Input. Each
 * Send also runs one frame, so the state checked is the one after that frame.
 */
#include "platform/hosts/window_input.h"

#include <SDL2/SDL_events.h>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

/// A window of 100x200 points on a display with two pixels to the point.
class WindowInputTest : public EngineTest {
protected:
    // The screen is twice the window's size given in Send, so positions double, and y is counted
    // from the bottom.
    WindowInputTest() { Screen::SetSize({200, 400}); }

    void Send(const SDL_Event& event) {
        ReportInputEvent(event, {100, 200});
        Frames();
    }
};

TEST_F(WindowInputTest, TheLeftButtonIsAFingerInPixelsAndNoOtherIs) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    EXPECT_FALSE(Input::PointerHeld());
    // 25 and 50 points become 50 and 100 pixels; the height of 400 less 100 gives 300.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 25, .y = 50}});
    EXPECT_EQ(Input::PointerPosition(), Vec2(50, 300));
    Send({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 50, .y = 50}});
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 300));
    Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
    Frames();
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(WindowInputTest, ARealTouchCountsOnceThoughItIsEchoedAsAClick) {
    // A finger's place is a fraction of the window: 0.5 of 200 is 100, and 400 less 0.25 of 400 is
    // 300.
    Send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 0, .x = 0.5f, .y = 0.25f}});
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 300));
    Send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 1}});
    EXPECT_EQ(Input::Fingers().size(), 2u);
}

TEST_F(WindowInputTest, AHeldKeyGoesDownOnce) {
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_j}}});
    EXPECT_TRUE(Input::KeyWentDown(Key::J));
    // SDL marks a held key's further events with repeat, which must not count as another press.
    Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_j}}});
    EXPECT_FALSE(Input::KeyWentDown(Key::J));
    EXPECT_TRUE(Input::KeyHeld(Key::J));
}

}  // namespace
}  // namespace zarv
