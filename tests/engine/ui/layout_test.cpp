#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "support/touch_test.h"

namespace zarv {
namespace {

using testing::ElementsAre;
using UiLayoutTest = TouchTest;

TEST_F(UiLayoutTest, AnchorsFollowTheScreenAndAWiderWindowKeepsPanelsCentred) {
    ShowScreen(
        R"({"name": "Corner", "image": {}, "rect": {"anchor": "top-right", "at": [-20, -40], "size": [200, 100]}},
                  {"name": "Panel", "image": {}, "rect": [800, 600], "children": [{"name": "Group", "children": [
                      {"name": "Inside", "image": {}, "rect": {"margin": [10, 20, 30, 40]}}]}]})");
    EXPECT_THAT(PixelsOf("Corner"), ElementsAre(860, 40, 200, 100));
    EXPECT_THAT(PixelsOf("Inside"), ElementsAre(150, 680, 760, 540));

    Screen::SetSize({2000, 960});
    EXPECT_THAT(PixelsOf("Corner"), ElementsAre(1890, 20, 100, 50));
    EXPECT_THAT(PixelsOf("Panel"), ElementsAre(800, 330, 400, 300));
    EXPECT_EQ(The<RectTransform>("Corner").AnchoredPosition(), Vec2(-20, -40));
    EXPECT_EQ(The<Transform>("Corner").Position(), Vec3(1990, 940, 0));
}

TEST_F(UiLayoutTest, AScreenCanvasTakenOutOfAnotherFitsTheScreenWhileOthersComeAndGo) {
    ShowScreen(R"({"name": "Inner", "canvas": {}, "rect": [300, 200], "children": [
                      {"name": "Dot", "image": {}, "rect": {"anchor": "top-left", "size": [10, 10]}}]},
                  {"name": "Corner", "image": {}, "rect": {"anchor": "top-left", "size": [10, 10]}})");
    EXPECT_NE(PixelsOf("Dot"), PixelsOf("Corner")) << "within another, it keeps the place that its rectangle gives";

    The<Transform>("Inner").SetParent(nullptr);
    Frames(1);
    EXPECT_EQ(PixelsOf("Dot"), PixelsOf("Corner"));
    ScreenCanvas& outer = root->Require<ScreenCanvas>();
    outer.SetEnabled(false);
    outer.SetEnabled(true);
    Screen::SetSize({2000, 960});
    EXPECT_THAT(PixelsOf("Corner"), ElementsAre(0, 0, 5, 5));
    EXPECT_EQ(PixelsOf("Dot"), PixelsOf("Corner")) << "enabled before the outer one came back";
}

TEST_F(UiLayoutTest, AScreenCanvasUnderAMovingBuildingStaysOnTheScreen) {
    root = Spawn(R"({"name": "Building", "children": [{"name": "Screen", "canvas": {}, "children": [
                        {"name": "Panel", "image": {}, "rect": [800, 600]}]}]})");
    root->GetTransform().SetPose({30, -2, 70}, FromEuler({0, 140, 0}));
    root->GetTransform().SetLocalScale(Vec3(2));
    EXPECT_THAT(PixelsOf("Panel"), ElementsAre(140, 660, 800, 600));
}

TEST_F(UiLayoutTest, CopiesAndNewParentsKeepTheAnchoredPositionUnlessTheWorldPoseIsKept) {
    ShowScreen(R"({"name": "Small", "rect": [200, 200], "children": [
                      {"name": "Icon", "image": {}, "rect": {"anchor": "top-left", "at": [10, -10], "size": [50, 50]}}]},
                  {"name": "Large", "rect": [600, 600]})");
    Instantiate(The<Image>("Icon").GetObject(), &The<Transform>("Large")).SetName("Copy");
    EXPECT_THAT(PixelsOf("Copy"), ElementsAre(250, 670, 50, 50));

    The<Transform>("Icon").SetParent(&The<Transform>("Large"), KeepPose::World);
    EXPECT_THAT(PixelsOf("Icon"), ElementsAre(450, 870, 50, 50));
    The<Transform>("Copy").SetParent(&The<Transform>("Small"), KeepPose::Local);
    EXPECT_THAT(PixelsOf("Copy"), ElementsAre(450, 870, 50, 50));
}

TEST_F(UiLayoutTest, AStretchedRectangleFollowsWhicheverRectangleIsNowAboveIt) {
    ShowScreen(R"({"name": "Panel", "rect": [400, 300], "children": [
                      {"name": "Holder", "children": [{"name": "Fill", "rect": {}}]}]},
                  {"name": "Wide", "rect": [600, 100]})");
    const RectTransform& fill = The<RectTransform>("Fill");
    EXPECT_EQ(fill.Size(), Vec2(400, 300)) << "through an object without a rectangle";

    RectTransform& holder = RectTransform::Of(The<Transform>("Holder"));
    holder.SetSize({100, 50});
    EXPECT_EQ(fill.Size(), Vec2(100, 50)) << "one that came between";
    Destroy(holder);
    Frames(1);
    EXPECT_EQ(fill.Size(), Vec2(400, 300)) << "and went";
    The<Transform>("Holder").SetParent(&The<Transform>("Wide"), KeepPose::Local);
    EXPECT_EQ(fill.Size(), Vec2(600, 100)) << "a move of an object between";
}

TEST_F(UiLayoutTest, NestedLayoutsSettleInOneFrameAndFollowTheirChildren) {
    ShowScreen(R"({"name": "List", "image": {}, "rect": {"anchor": "top-left", "size": [500, 0]},
                   "column": {"spacing": 10, "padding": 20, "stretch": true, "fit": "Height"}, "children": [
                      {"name": "First", "image": {}, "rect": [0, 100]},
                      {"name": "Row", "rect": [0, 60], "row": 10, "children": [
                          {"name": "Icon", "image": {}, "rect": [50, 40]},
                          {"name": "Rest", "image": {}, "rect": [0, 60], "grow": 1}]}]})");
    EXPECT_THAT(PixelsOf("List"), ElementsAre(0, 0, 500, 210));
    EXPECT_THAT(PixelsOf("Icon"), ElementsAre(20, 140, 50, 40));
    EXPECT_THAT(PixelsOf("Rest"), ElementsAre(80, 130, 400, 60));

    The<Transform>("First").SetAsLastSibling();
    tween::Resize(The<RectTransform>("List"), {300, 210}, 0.1f);
    Seconds(0.2);
    EXPECT_THAT(PixelsOf("Rest"), ElementsAre(80, 20, 200, 60));

    The<Image>("First").GetObject().SetActive(false);
    Frames();
    EXPECT_EQ(The<RectTransform>("List").Height(), 100);
}

TEST_F(UiLayoutTest, AGridWrapsItsCellsAndAFittedTextPushesItsNeighbour) {
    ShowScreen(R"({"name": "Grid", "rect": {"anchor": "top-left", "size": [250, 0]},
                   "grid": {"cellSize": [100, 80], "spacing": [10, 5], "align": "top-left", "fit": "Height"},
                   "children": [{"name": "A", "image": {}}, {"name": "B", "image": {}}, {"name": "C", "image": {}}]},
                  {"name": "Row", "rect": {"anchor": "left", "size": [900, 60]}, "row": {"align": "left"}, "children": [
                      {"name": "Amount", "rect": [0, 60], "text": {"text": "1", "fit": "Width"}},
                      {"name": "Icon", "image": {}, "rect": [50, 50]}]})");
    EXPECT_THAT(PixelsOf("B"), ElementsAre(110, 0, 100, 80));
    EXPECT_THAT(PixelsOf("C"), ElementsAre(0, 85, 100, 80));
    EXPECT_EQ(The<RectTransform>("Grid").Height(), 165);

    const int before = PixelsOf("Icon")[0];
    The<Text>("Amount").SetText("1111");
    EXPECT_NEAR(PixelsOf("Icon")[0], 4 * before, 3);
}

}  // namespace
}  // namespace zarv
