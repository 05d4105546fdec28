/*
 * Checks scene and screen behaviours on objects spawned from JSON, reading the outcome from
 * transforms, rects and texts. Where a component needs time to act, the test advances frames or
 * seconds between changing the scene and checking it. Screen components are reached through their
 * Instance(), so the spawn has to come first. Prefabs named in the JSON are written with
 * WriteContent before the object that refers to them is spawned.
 */
#include "engine/camera/camera.h"
#include "game/framework/scene/offset_tracker.h"
#include "game/framework/screen/fade_out_screen_text.h"
#include "game/framework/screen/game_finish_collection_updater.h"
#include "game/framework/screen/layout_sizers.h"
#include "game/framework/screen/progress_updater.h"
#include "game/framework/screen/ui_text_updater.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using BehavioursTest = EngineTest;

TEST_F(BehavioursTest, ATrackerKeepsItsStartingOffsetAndASelectorShowsOneChild) {
    const Transform& root = Spawn(R"({"children": [{"name": "Leader"},
        {"name": "Follower", "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}], "components": {
            "OffsetTracker": {"targetObject": "../Leader", "startWithWorldOffset": true},
            "RandomChildSelector": {}}}]})")
                                .GetTransform();
    // Moved before the first frame, so (0, 2, 0) is the offset the tracker keeps. The leader's
    // later move to x = 5 then gives (5, 2, 0).
    root.Child(1).SetPosition({0, 2, 0});
    Frames();
    root.Child(0).SetPosition({5, 0, 0});
    Frames();
    EXPECT_EQ(root.Child(1).Position(), Vec3(5, 2, 0));
    // Two transforms are the follower itself and the one child the selector left on.
    EXPECT_EQ(root.Child(1).FindAllInChildren<Transform>().size(), 2);
}

TEST_F(BehavioursTest, AProgressBarShowsItsClampedShareRoundedDown) {
    const Object& bar = Spawn(R"({"image": {}, "text": "", "components": {
        "SimpleSlider": {"fillImage": ".", "textPercentage": ".", "showPercentage": true},
        "ProgressUpdater": {"slider": "."}}})");
    // 4.56 of 10 is 45.6%, shown as 45% because the fraction is cut. Positions outside 0 to 10 are
    // clamped before they become a percentage.
    for (const auto& [position, shown] : {std::pair{4.56f, "45%"}, {-3.f, "0%"}, {12.f, "100%"}}) {
        ProgressUpdater::Instance()->UpdateSlider(position, 0, 10);
        EXPECT_EQ(bar.Require<Text>().GetText(), shown);
    }
}

TEST_F(BehavioursTest, AGridSizerCountsActiveChildrenAndAColumnSizerAll) {
    const std::string children = R"("rect": [1, 1], "children": [{"name": "A", "rect": [9, 30]},
        {"name": "B", "rect": [9, 30]}, {"name": "C", "rect": [9, 30], "active": false}]})";
    const Object& grid = Spawn(R"({"grid": {"cellSize": [100, 50], "spacing": [10, 5], "padding": 4},
        "components": {"GridContentSizer": {}},)" +
                               children);
    const Object& column = Spawn(R"({"column": 10, "components": {"VerticalLayoutSizer": {}},)" + children);
    Frames();
    column.Require<VerticalLayoutSizer>().AdjustHeight();
    // The inactive C counts here: 3 * 30 high plus 2 gaps of 10 is 110. The grid skips it: 2 * 100
    // wide plus one gap of 10 plus padding 4 on both sides is 218.
    EXPECT_EQ(RectTransform::Of(column).Height(), 110);
    EXPECT_EQ(RectTransform::Of(grid).Width(), 218);
    grid.Require<GridContentSizer>().SetSize(5);
    EXPECT_EQ(RectTransform::Of(grid).Size(), Vec2(600, 350));
}

TEST_F(BehavioursTest, AFloatingTextRisesFromItsWorldPointAndGetsItsColourBackInThePool) {
    WriteContent("templates/test_floater.json",
                 R"({"name": "Floater", "rect": [99, 40], "text": "", "components": {"FadeOutScreenText": {}}})");
    const Camera& camera = Object::Create("Camera").Add<Camera>();
    const Object& screen = Spawn(R"({"canvas": 0, "components": {"UITextUpdater": {"textPrefab": "test_floater"}}})");
    const Vec3 place(1, 2, 10);
    UITextUpdater::Instance()->CreateTextOnScreen("+3", place);
    Text& text = *screen.FindInChildren<Text>();
    EXPECT_LT(glm::distance(Vec2(text.GetTransform().Position()), Vec2(camera.WorldToScreenPoint(place))), 0.1f);

    const float startHeight = text.GetTransform().LocalPosition().y;
    Seconds(0.75);
    EXPECT_NEAR(text.GetTransform().LocalPosition().y, startHeight + 50, 0.01f);
    EXPECT_LT(text.Alpha(), 1);
    // Goes back to the pool half faded. The object is not destroyed, so the reference can still be
    // read a second later.
    ObjectPool::Despawn(text.GetObject());
    Seconds(1);
    EXPECT_EQ(text.Alpha(), 1);
}

TEST_F(BehavioursTest, ACollectedRewardCountsDownWhileItsIconsFlyHome) {
    WriteContent("templates/test_icon.json", R"({"name": "Icon", "rect": [40, 40]})");
    const Object& screen = Spawn(R"({"canvas": 0, "text": "", "components": {"GameFinishCollectionUpdater": {
        "uiObjectPrefab": "test_icon", "startPositionFrom": "From", "rectTransforms": ["Via"],
        "finalPositionToGo": "To", "textCoin": "."}}, "children": [{"name": "From", "rect": [1, 1]},
        {"name": "Via", "rect": {"at": [99, 0], "size": [1, 1]}}, {"name": "To", "rect": {"at": [0, 500], "size": [1, 1]}}]})");
    int paid = 0;
    // The 25 enters here; UpdateCollection gets no amount, so the callback's 25 has to come from
    // this call.
    GameFinishCollectionUpdater::Instance()->UpdateCollectionText(25);
    GameFinishCollectionUpdater::Instance()->UpdateCollection(0.2f, [&](int amount) { paid = amount; });
    Seconds(2);
    EXPECT_EQ(paid, 25);
    EXPECT_EQ(screen.Require<Text>().GetText(), "0");
    // The icon ends as a child of the target, exactly on its origin.
    EXPECT_EQ(screen.GetTransform().FindChild("To/Icon")->LocalPosition(), Vec3(0));
}

}  // namespace
}  // namespace zarv
