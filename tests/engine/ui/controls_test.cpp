#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_view.h"
#include "support/touch_test.h"

namespace zarv {
namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle{540, 960};

class UiControlsTest : public TouchTest {
protected:
    UiControlsTest() {
        Control::OnAnyClick.Add(nullptr, [this](Control& control) { clicks.push_back(control.GetObject().Name()); });
        Input::OnFingerDown.Add(nullptr, [this](const Finger& finger) { overUi = finger.startedOverUi; });
    }

    /// Ten buttons, 200 high, in a list that shows three: from pixel 660 down to 1260.
    ScrollView& ShowList() {
        ShowScreen(R"({"extends": "ui/scroll_list", "name": "List", "rect": [600, 600],
                       "with": {"spacing": 0, "padding": 0}})");
        for (int i = 0; i < 10; ++i) {
            Spawn(R"({"rect": [0, 200], "button": {}})", &The<Transform>("Rows")).SetName(fmt::format("Row{}", i));
        }
        Frames(2);
        return The<ScrollView>("List");
    }

    std::vector<std::string> clicks;
    bool overUi = false;
};

TEST_F(UiControlsTest, AButtonClicksOnlyWhenItsOneFingerLiftsOnIt) {
    ShowScreen(R"({"extends": "ui/button", "name": "Buy", "rect": [400, 140]})");
    int own = 0;
    The<Button>("Buy").OnClick.Add(nullptr, [&] { ++own; });

    Tap(kMiddle + Vec2(198, 0));
    EXPECT_EQ(own, 1) << "pressing in must not take the edge from under the finger";

    Drag(kMiddle, {540, 100});
    Touch(TouchPhase::Up, {540, 100});
    Drag({540, 100}, kMiddle);
    EXPECT_FALSE(overUi);
    Touch(TouchPhase::Up, kMiddle);
    Touch(TouchPhase::Down, kMiddle);
    Touch(TouchPhase::Cancel, kMiddle);
    EXPECT_FALSE(The<Button>("Buy").IsPressed());
    EXPECT_EQ(own, 1);

    Touch(TouchPhase::Down, kMiddle, 1);
    Tap(kMiddle);
    Touch(TouchPhase::Up, kMiddle, 1);
    EXPECT_EQ(own, 2);

    Touch(TouchPhase::Down, kMiddle);
    Destroy(The<Button>("Buy").GetObject());
    Frames();
    Touch(TouchPhase::Up, kMiddle);
    EXPECT_THAT(clicks, ElementsAre("Buy", "Buy"));
}

TEST_F(UiControlsTest, TheQueryAndTheFingerAgreeOnWhatIsPressable) {
    ShowScreen(R"({"name": "Group", "components": {"CanvasGroup": {}}, "children": [
                      {"name": "Buy", "rect": [400, 140], "button": {}}]},
                  {"name": "Cover", "image": {}})");
    Button& button = The<Button>("Buy");
    CanvasGroup& group = The<CanvasGroup>("Group");
    const struct {
        const char* name;
        std::function<void(bool)> apply;
        bool overUi;
    } obstacles[] = {
        {"not interactable", [&](bool on) { button.SetInteractable(!on); }, true},
        {"group not interactable", [&](bool on) { group.SetInteractable(!on); }, true},
        {"covered", [&](bool on) { The<Image>("Cover").SetBlocksTouches(on); }, true},
        {"group lets touches through", [&](bool on) { group.SetBlocksTouches(!on); }, false},
        {"faded out", [&](bool on) { group.SetAlpha(on ? 0 : 1); }, false},
    };
    for (const auto& obstacle : obstacles) {
        for (const bool inTheWay : {true, false}) {
            SCOPED_TRACE(fmt::format("{}: {}", obstacle.name, inTheWay));
            obstacle.apply(inTheWay);
            clicks.clear();
            Tap(kMiddle);
            EXPECT_EQ(clicks.empty(), inTheWay);
            EXPECT_EQ(OnScreen("Buy").value_or(ScreenItem{}).pressable, !inTheWay);
            EXPECT_EQ(overUi, !inTheWay || obstacle.overUi);
        }
    }
}

TEST_F(UiControlsTest, AViewTakesNoTapsOnceHidingAndAnimatesWhileTimeStandsStill) {
    ShowScreen(R"({"name": "View", "view": {"shown": false}, "children": [
                      {"name": "Ok", "rect": [400, 140], "button": "..:UiView.Hide"}]})");
    UiView& view = The<UiView>("View");
    int hidden = 0;
    view.OnHidden.Add(nullptr, [&] { ++hidden; });
    Time::SetScale(0);
    EXPECT_FALSE(OnScreen("Ok"));

    view.Show();
    Seconds(0.5);
    Tap(kMiddle);
    Tap(kMiddle);
    EXPECT_TRUE(OnScreen("Ok"));
    EXPECT_THAT(clicks, ElementsAre("Ok"));

    view.Show();
    Seconds(0.5);
    EXPECT_EQ(hidden, 0) << "it was turned back";
    view.Hide();
    view.Hide();
    Seconds(0.5);
    view.HideInstantly();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(OnScreen("Ok"));
    EXPECT_TRUE(view.GetObject().ActiveSelf());
}

TEST_F(UiControlsTest, AViewThatDeactivatesIsSwitchedOnOnlyWhileItShows) {
    ShowScreen(R"({"name": "View", "active": false, "view": {"deactivate": true}})");
    UiView& view = The<UiView>("View");
    view.Show();
    EXPECT_TRUE(view.IsAnimating());
    Seconds(0.5);
    view.Hide();
    EXPECT_TRUE(view.GetObject().ActiveSelf());
    Seconds(0.5);
    EXPECT_FALSE(view.GetObject().ActiveSelf());
}

TEST_F(UiControlsTest, AWorldButtonIsPressedWhereItIsSeenUnlessAScreenCoversIt) {
    Object::Create("Camera").Add<Camera>().GetTransform().SetPose({0, 20, -10}, FromEuler({60, 0, 0}));
    Spawn(R"({"name": "Sign", "position": [3, 0, 2], "worldCanvas": {}, "rect": [200, 100], "button": {}})");
    Spawn(R"({"name": "Behind", "position": [0, 40, -30], "worldCanvas": {}, "rect": [200, 100], "button": {}})");
    EXPECT_FALSE(OnScreen("Behind"));
    const Vec2 pixel = Screen::Flip(Camera::Main()->WorldToScreenPoint({3, 0, 2}));
    Tap(pixel);
    ShowScreen(R"({"name": "Dim", "image": {"blocksTouches": true}})");
    Tap(pixel);
    EXPECT_THAT(clicks, ElementsAre("Sign"));
}

TEST_F(UiControlsTest, AReadableWorldButtonKeepsItsSizeAsTheCameraBacksOff) {
    Transform& camera = Object::Create("Camera").Add<Camera>().GetTransform();
    Spawn(R"({"name": "Steady", "worldCanvas": {"staysReadable": true}, "rect": [200, 100], "button": {}})");
    Spawn(R"({"name": "Plain", "position": [6, 0, 0], "worldCanvas": {}, "rect": [200, 100], "button": {}})");
    const auto widthFrom = [&](float height, const char* name) {
        camera.SetPose({0, height, 0}, FromEuler({90, 0, 0}));
        Seconds(0.1);
        return PixelsOf(name)[2];
    };

    EXPECT_NEAR(widthFrom(40, "Steady"), widthFrom(25, "Steady"), 1);
    EXPECT_LT(widthFrom(40, "Plain"), widthFrom(25, "Plain") * 0.7);
}

TEST_F(UiControlsTest, AListScrollsInsteadOfClickingAndMasksItsRows) {
    ScrollView& list = ShowList();
    EXPECT_EQ(list.VerticalPosition(), 1);
    Tap({540, 1300});
    EXPECT_FALSE(overUi) << "the fourth row is masked";

    Drag({540, 1200}, {540, 900});
    Seconds(0.5);
    Touch(TouchPhase::Up, {540, 900});
    Seconds(1);
    EXPECT_THAT(clicks, testing::IsEmpty());
    EXPECT_THAT(PixelsOf("Row1"), ElementsAre(240, 660, 600, 100));
    Tap(kMiddle + Vec2(0, 10));
    EXPECT_THAT(clicks, ElementsAre("Row3"));
}

TEST_F(UiControlsTest, AListCoastsAfterAFlickAndSpringsBackIntoRange) {
    ScrollView& list = ShowList();
    Drag({540, 1200}, {540, 1000});
    Touch(TouchPhase::Up, {540, 980});
    const float atRelease = list.VerticalPosition();
    Seconds(3);
    EXPECT_LT(list.VerticalPosition(), atRelease - 0.1f);

    list.SetVerticalPosition(0);
    Drag({540, 1200}, {540, 800});
    EXPECT_LT(list.VerticalPosition(), 0);
    Touch(TouchPhase::Up, {540, 800});
    Seconds(2);
    EXPECT_THAT(PixelsOf("Row9"), ElementsAre(240, 1060, 600, 200));

    for (int i = 2; i < 10; ++i) The<Button>(fmt::format("Row{}", i)).GetObject().SetActive(false);
    Seconds(2);
    EXPECT_THAT(PixelsOf("Row0"), ElementsAre(240, 660, 600, 200));
}

TEST_F(UiControlsTest, TogglesAndSlidersReportOnlyRealChanges) {
    ShowScreen(R"({"extends": "ui/toggle", "name": "Sound", "rect": {"at": [0, 400]}},
                  {"extends": "ui/slider", "name": "Volume"})");
    std::vector<float> values;
    The<Toggle>("Sound").OnValueChanged.Add(nullptr, [&](bool on) { values.push_back(on); });
    The<Slider>("Volume").OnValueChanged.Add(nullptr, [&](float value) { values.push_back(value); });

    Tap({540, 560});
    The<Toggle>("Sound").SetOn(true);
    Drag(kMiddle, {0, 0}, 1);
    Frames(3);
    EXPECT_THAT(values, ElementsAre(1, 0.5f, 0));
}

}  // namespace
}  // namespace zarv
