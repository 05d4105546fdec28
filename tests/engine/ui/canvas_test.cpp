#include "engine/ui/canvas.h"

#include "engine/ui/ui_view.h"
#include "support/touch_test.h"

namespace zarv {
namespace {

class UiCanvasTest : public TouchTest {
protected:
    std::vector<const QuadList*> Draw() {
        queue.Begin({}, Screen::Size());
        Drawable::SubmitAll(queue, LayerMask::All());
        return queue.ScreenLists();
    }

    RenderQueue queue;
};

TEST_F(UiCanvasTest, AThemedPanelIsOneBatchAndAHiddenOneIsNone) {
    ShowScreen(R"({"extends": "ui/modal", "name": "Shop", "with": {"title": "Shop"}, "children": [
                      {"name": "@Content", "children": [
                          {"extends": "ui/item_card", "with": {"icon": "icons/hud/heart", "label": "<sprite name=c_pearl>5"}}]}]})");
    EXPECT_THAT(Draw(), testing::IsEmpty());
    The<UiView>("Shop").ShowInstantly();
    const auto lists = Draw();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0]->Runs().size(), 2u) << "the dimming, which has a cheaper shader, and all the rest";
}

TEST_F(UiCanvasTest, TheCanvasDrawnLastIsTheOneThatAFingerReaches) {
    ShowScreen(R"({"name": "High", "canvas": 2, "image": {"color": "#FF0000"}, "button": {}},
                  {"name": "Later", "canvas": 2, "image": {"color": "#00FF00"}, "button": {}},
                  {"name": "Low", "canvas": 1, "image": {"color": "#0000FF"}, "button": {}})");
    EXPECT_EQ(Draw().back()->Vertices()[0].color.g, 255);
    EXPECT_TRUE(OnScreen("Later")->pressable);

    The<Canvas>("Later").SetEnabled(false);
    EXPECT_EQ(Draw().back()->Vertices()[0].color.r, 255);
    EXPECT_TRUE(OnScreen("High")->pressable);
    EXPECT_FALSE(OnScreen("Low")->pressable);
}

}  // namespace
}  // namespace zarv
