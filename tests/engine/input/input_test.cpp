/*
 * Feeds raw touch and key reports to Input and checks what the game sees of them. The fixture
 * subscribes to the three finger events and writes each one as a line of text in heard, so a test
 * can compare order, finger, position and cancellation at once. Reports give y from the top of the
 * screen and fingers give it from the bottom, so on this screen 1920 becomes 0 and 20 becomes
 * 1900.
 */
#include "support/touch_test.h"

namespace zarv {
namespace {

using testing::ElementsAre;

class InputTest : public TouchTest {
protected:
    InputTest() {
        Record(Input::OnFingerDown, "down");
        Record(Input::OnFingerUpdate, "update");
        Record(Input::OnFingerUp, "up");
    }

    void Record(Event<const Finger&>& event, std::string what) {
        event.Add(nullptr, [this, what](const Finger& finger) {
            heard.push_back(fmt::format("{} {} at {},{}{}", what, finger.id, finger.screenPosition.x,
                                        finger.screenPosition.y, finger.cancelled ? " cancelled" : ""));
        });
    }

    std::vector<std::string> heard;
};

TEST_F(InputTest, AFingerReportsEveryFrameWithYUpAndThePointerFollowsTheOldest) {
    Touch(TouchPhase::Down, {100, 20}, 7);
    EXPECT_TRUE(Input::PointerWentDown());
    Touch(TouchPhase::Down, {5, 1920}, 8);
    EXPECT_FALSE(Input::PointerWentDown());
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 1900));
    Touch(TouchPhase::Up, {110, 20}, 7);

    // A finger gets an update in the frame it goes down, but none in the frame it lifts.
    EXPECT_THAT(heard, ElementsAre("down 7 at 100,1900", "update 7 at 100,1900", "down 8 at 5,0",
                                   "update 7 at 100,1900", "update 8 at 5,0", "up 7 at 110,1900", "update 8 at 5,0"));
    EXPECT_TRUE(Input::PointerHeld());
}

TEST_F(InputTest, ATapWithinOneFrameIsNotLostAndStrayReportsAreIgnored) {
    Input::ReportTouch(0, TouchPhase::Move, {1, 1920});
    Input::ReportTouch(0, TouchPhase::Down, {2, 1920});
    Input::ReportTouch(0, TouchPhase::Up, {2, 1920});
    // Finger 0 has already lifted, so this second lift adds no event and does not move the first
    // one from 2 to 3.
    Touch(TouchPhase::Up, {3, 1920});
    EXPECT_THAT(heard, ElementsAre("down 0 at 2,0", "up 0 at 2,0"));
}

TEST_F(InputTest, APointThatIsNoNumberIsRefusedAndAFarOneIsBroughtNear) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    Input::ReportTouch(0, TouchPhase::Down, {kNaN, 1});
    Input::ReportTouch(1, TouchPhase::Down, {-3.4e38f, 1920});
    Input::ReportTouch(1, TouchPhase::Move, {3.4e38f, kInfinity});
    // Left unbounded, the swipe from -3.4e38 to 3.4e38 would span 6.8e38, beyond the largest
    // float, and its length would be infinite.
    Input::ReportTouch(1, TouchPhase::Move, {3.4e38f, 1920});
    Frames();
    ASSERT_EQ(Input::Fingers().size(), 1);
    const Finger& finger = Input::Fingers().front();
    EXPECT_EQ(finger.screenPosition, Vec2(1e6f, 0));
    EXPECT_TRUE(std::isfinite(glm::length(finger.SwipeDelta())));

    // A lift at no point still lifts the finger, where it was.
    heard.clear();
    Touch(TouchPhase::Up, {kNaN, kNaN}, 1);
    EXPECT_THAT(heard, ElementsAre("up 1 at 1000000,0"));
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(InputTest, LosingFocusLetsGoOfFingersAndKeys) {
    Input::ReportKey(Key::J, true);
    Touch(TouchPhase::Down, {2, 1920});
    EXPECT_TRUE(Input::KeyWentDown(Key::J));
    Input::ReportKey(Key::J, true);
    Frames();
    EXPECT_FALSE(Input::KeyWentDown(Key::J)) << "a key's auto-repeat is not a new press";
    EXPECT_TRUE(Input::KeyHeld(Key::J));

    app->SetFocused(false);
    // No frame runs after the focus is lost, so the cancelled lift has to be raised within
    // SetFocused itself.
    EXPECT_EQ(heard.back(), "up 0 at 2,0 cancelled");
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_FALSE(Input::KeyHeld(Key::J));
}

}  // namespace
}  // namespace zarv
