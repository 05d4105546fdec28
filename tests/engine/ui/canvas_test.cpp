/*
 * Shows screens described in JSON and checks two views of them: what is submitted for drawing,
 * collected by Draw, and what QueryScreen and OnScreen read back, with names, texts, places and
 * whether an item can be pressed. A canvas keeps its walk over the objects below it, so many tests
 * read once, make one change, run a frame and read again, to show that nothing stale is left. One
 * test calls WalkCanvas directly and compares its matrices bit by bit with ones multiplied from
 * scratch.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "support/touch_test.h"

namespace zarv {
namespace {

// Bits are compared instead of floats, since 0.f == -0.f holds and would hide a difference in
// sign. The four rows of a column lie together, so column 2, row 1 lands at index 9.
std::array<std::uint32_t, 16> BitsOf(const Mat4& matrix) {
    std::array<std::uint32_t, 16> bits{};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) bits[column * 4 + row] = std::bit_cast<std::uint32_t>(matrix[column][row]);
    }
    return bits;
}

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
    // High and Later share order 2, so the tie goes to the one declared later: its green is in the
    // last list drawn, over the red of High.
    EXPECT_EQ(Draw().back()->Vertices()[0].color.g, 255);
    EXPECT_TRUE(OnScreen("Later")->pressable);

    The<Canvas>("Later").SetEnabled(false);
    // Draw is called with no frame in between, so switching the canvas off must count at once.
    EXPECT_EQ(Draw().back()->Vertices()[0].color.r, 255);
    EXPECT_TRUE(OnScreen("High")->pressable);
    EXPECT_FALSE(OnScreen("Low")->pressable);

    // A canvas faded out wholly is left out of the reading, and comes back above the lower one.
    CanvasGroup& veil = The<Transform>("High").GetObject().Add<CanvasGroup>();
    veil.SetAlpha(0);
    Frames(1);
    EXPECT_FALSE(OnScreen("High"));
    EXPECT_TRUE(OnScreen("Low")->pressable);
    veil.SetAlpha(1);
    Frames(1);
    EXPECT_TRUE(OnScreen("High")->pressable);
    EXPECT_FALSE(OnScreen("Low")->pressable);
}

TEST_F(UiCanvasTest, TheCanvasIsWalkedAsItNowIsAfterEveryKindOfChangeBelowIt) {
    ShowScreen(R"({"name": "First", "rect": [50, 50], "image": {}},
                  {"name": "Second", "rect": [50, 50], "image": {}},
                  {"name": "Box", "rect": [50, 50], "children": [{"name": "Inner", "rect": [50, 50], "image": {}}]},
                  {"name": "Asleep", "rect": [50, 50], "image": {}, "active": false})");
    // Gives the names in the order of the walk, a parent before its children and siblings in turn.
    // Box is absent at first because it has nothing to draw, though its child is listed.
    const auto shown = [] {
        std::vector<std::string> names;
        for (const ScreenItem& item : QueryScreen()) names.push_back(item.object->Name());
        return names;
    };
    using testing::ElementsAre;
    ASSERT_THAT(shown(), ElementsAre("First", "Second", "Inner"));

    // The steps build on one another: each expected list is the one before it with a single
    // change, so a new step has to carry on from the list above it.
    const auto change = [&](const char* what, const auto& make, auto expected) {
        make();
        Frames(1);
        EXPECT_THAT(shown(), expected) << what;
    };
    Transform& screen = root->GetTransform();
    change(
        "an object woken", [&] { The<Transform>("Asleep").GetObject().SetActive(true); },
        ElementsAre("First", "Second", "Inner", "Asleep"));
    change(
        "a component added", [&] { The<Transform>("Box").GetObject().Add<Image>(); },
        ElementsAre("First", "Second", "Box", "Inner", "Asleep"));
    change(
        "siblings reordered", [&] { The<Transform>("Second").SetAsFirstSibling(); },
        ElementsAre("Second", "First", "Box", "Inner", "Asleep"));
    // SetParent(nullptr) leaves Inner alive but with no canvas above it, so it drops out of the
    // reading.
    change(
        "a child moved away", [&] { The<Transform>("Inner").SetParent(nullptr); },
        ElementsAre("Second", "First", "Box", "Asleep"));
    change(
        "a child moved in",
        [&] { Spawn(R"({"name": "Late", "rect": [50, 50], "image": {}})").GetTransform().SetParent(&screen); },
        ElementsAre("Second", "First", "Box", "Asleep", "Late"));
    change(
        "a child made in it", [&] { Spawn(R"({"name": "Made", "rect": [50, 50], "image": {}})", &screen); },
        ElementsAre("Second", "First", "Box", "Asleep", "Late", "Made"));
    change(
        "a component destroyed", [&] { Destroy(The<Image>("First")); },
        ElementsAre("Second", "Box", "Asleep", "Late", "Made"));
    change(
        "an object destroyed", [&] { Destroy(The<Transform>("Box").GetObject()); },
        ElementsAre("Second", "Asleep", "Late", "Made"));
}

TEST_F(UiCanvasTest, ACanvasHiddenOrSwitchedOffLetsGoOfWhatItsWalksFoundAndIsReadTheSameWhenShownAgain) {
    ShowScreen(R"({"name": "Panel", "canvas": 1, "rect": [300, 300], "image": {}, "children": [
                      {"name": "Row", "rect": [200, 60], "position": [0, 50, 0], "image": {}, "children": [
                          {"name": "Label", "rect": [150, 30], "text": {"text": "Pearls"}}]},
                      {"name": "Ok", "rect": [80, 50], "position": [0, -80, 0], "image": {}, "button": {}}]})");
    // What matters of each item is put into plain tuples, so two readings can be compared whole
    // with one ==: path, text, pressability and both corners.
    const auto read = [] {
        std::vector<std::tuple<std::string, std::string, bool, Vec2, Vec2>> items;
        for (const ScreenItem& item : QueryScreen())
            items.emplace_back(item.path, item.text, item.pressable, item.pixels.min, item.pixels.max);
        return items;
    };
    const auto shown = read();
    ASSERT_EQ(shown.size(), 4u);
    Canvas& canvas = The<Canvas>("Panel");
    CanvasGroup& veil = canvas.GetObject().Add<CanvasGroup>();

    // A weak pointer watches the kept walk without keeping it alive, so expired() tells that the
    // canvas itself has let go.
    std::weak_ptr<CanvasWalkPlan> walked = canvas.KeptWalk();
    veil.SetAlpha(0);
    Frames(1);
    EXPECT_TRUE(read().empty());
    EXPECT_TRUE(walked.expired()) << "a faded-out canvas keeps the objects below it listed";
    veil.SetAlpha(1);
    Frames(1);
    EXPECT_EQ(read(), shown);

    // The reading just above made a new plan, as the old one has expired, so the pointer is taken
    // afresh.
    walked = canvas.KeptWalk();
    canvas.SetEnabled(false);
    // Checked with no frame and no reading since the switch, so the release must happen within
    // SetEnabled.
    EXPECT_TRUE(walked.expired()) << "a switched-off canvas keeps the objects below it listed";
    canvas.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(read(), shown);
}

TEST_F(UiCanvasTest, TheScreenIsReadWithTheTextAndButtonThatAnObjectHasNow) {
    ShowScreen(R"({"name": "Sign", "rect": [200, 80], "image": {}})");
    ASSERT_EQ(OnScreen("Sign")->text, "");
    ASSERT_FALSE(OnScreen("Sign")->pressable);

    Object& sign = The<Transform>("Sign").GetObject();
    Text& text = sign.Add<Text>();
    text.SetText("<b>Open</b>");
    Button& button = sign.Add<Button>();
    Frames(1);
    // The first reading found neither text nor button on this object, so both must be noticed
    // after being added to it. The text is given without its markup.
    EXPECT_EQ(OnScreen("Sign")->text, "Open");
    EXPECT_TRUE(OnScreen("Sign")->pressable);

    text.SetEnabled(false);
    button.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(OnScreen("Sign")->text, "") << "a text that is switched off says nothing";
    EXPECT_FALSE(OnScreen("Sign")->pressable);
}

TEST_F(UiCanvasTest, AFadedOutBranchIsLeftOutWholeAndWhatFollowsItIsStillRead) {
    ShowScreen(R"({"name": "Before", "rect": [50, 50], "image": {}},
                  {"name": "Faded", "rect": [50, 50], "image": {}, "components": {"CanvasGroup": {"alpha": 0}},
                   "children": [{"name": "Under", "rect": [50, 50], "image": {}, "button": {}}]},
                  {"name": "After", "rect": [50, 50], "image": {}})");
    const auto shown = [] {
        std::vector<std::string> names;
        for (const ScreenItem& item : QueryScreen()) names.push_back(item.object->Name());
        return names;
    };
    using testing::ElementsAre;
    // Under has its own image and button but no group. It is left out because the group on its
    // parent has an alpha of 0.
    EXPECT_THAT(shown(), ElementsAre("Before", "After"));
    EXPECT_EQ(Draw().at(0)->Vertices().size(), 8u) << "two images of four corners";

    The<CanvasGroup>("Faded").SetAlpha(0.5f);
    Frames(1);
    EXPECT_THAT(shown(), ElementsAre("Before", "Faded", "Under", "After"));
    EXPECT_TRUE(OnScreen("Under")->pressable);
}

TEST_F(UiCanvasTest, AReadingThatLeavesTextsOrPathsFindsTheSameItemsInTheSamePlaces) {
    ShowScreen(R"({"name": "Title", "rect": [200, 40], "text": {"text": "<b>Deep</b> sea"}},
                  {"name": "Go", "rect": [120, 60], "image": {}, "button": {}, "children": [
                      {"name": "Label", "rect": [120, 60], "text": {"text": "Dive"}}]})");
    const std::vector<ScreenItem> read = QueryScreen();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].text, "Deep sea");
    EXPECT_EQ(read[1].path, "Screen/Go");
    EXPECT_TRUE(read[1].pressable);
    // The full reading is the measure. Both leaner ones must list the same items at the same
    // indexes, with empty texts. With ScreenPaths::Pressable a path stays only on what can be
    // pressed, such as Go.
    for (const ScreenPaths paths : {ScreenPaths::All, ScreenPaths::Pressable}) {
        const std::vector<ScreenItem> left = QueryScreen(ScreenTexts::Left, paths);
        ASSERT_EQ(left.size(), read.size());
        for (std::size_t index = 0; index < read.size(); ++index) {
            const bool hasPath = paths == ScreenPaths::All || read[index].pressable;
            EXPECT_EQ(left[index].path, hasPath ? read[index].path : "") << read[index].path;
            EXPECT_EQ(left[index].pressable, read[index].pressable) << read[index].path;
            EXPECT_EQ(left[index].pixels.min, read[index].pixels.min) << read[index].path;
            EXPECT_EQ(left[index].pixels.max, read[index].pixels.max) << read[index].path;
            EXPECT_EQ(left[index].text, "") << read[index].path;
        }
    }
}

TEST_F(UiCanvasTest, TheGroupsAboveACanvasAreReadAsTheyNowAreAfterEveryKindOfChangeAboveIt) {
    Object& outer = Spawn(R"({"name": "Outer", "children": [{"name": "Inner", "children": [
                                {"name": "Screen", "canvas": {}, "children": [{"name": "Face", "rect": [50, 50], "image": {}}]}]}]})");
    Object& veiled = Spawn(R"({"name": "Veiled", "components": {"CanvasGroup": {"alpha": 0}}})");
    Transform& inner = *outer.GetTransform().FindChild("Inner");
    const auto shown = [] {
        return std::ranges::any_of(QueryScreen(), [](const ScreenItem& item) { return item.object->Name() == "Face"; });
    };
    Frames(2);
    ASSERT_TRUE(shown());

    // After each change the face must be shown or hidden by the groups that stand above its canvas
    // at that moment. The canvas itself is never touched, so what it takes from its ancestors has
    // to be renewed by changes further up.
    const auto change = [&](const char* what, const auto& make, bool expected) {
        make();
        Frames(1);
        EXPECT_EQ(shown(), expected) << what;
    };
    change(
        "a hidden group added two above",
        [&] { outer.Add<CanvasGroup>([](CanvasGroup& group) { group.SetAlpha(0); }); }, false);
    change("that group destroyed", [&] { Destroy(*outer.Find<CanvasGroup>()); }, true);
    change("moved under a hidden group", [&] { inner.SetParent(&veiled.GetTransform()); }, false);
    change("moved back", [&] { inner.SetParent(&outer.GetTransform()); }, true);
    // Here not even Inner gets a new parent: the move happens two levels above the canvas, and the
    // hidden group ends up three above it.
    change("its holder moved under it", [&] { outer.GetTransform().SetParent(&veiled.GetTransform()); }, false);
}

TEST_F(UiCanvasTest, AGroupAnyWayAboveACanvasFadesItOutAsTheNearestOneDoes) {
    Object& top = Spawn(R"({"name": "A", "components": {"CanvasGroup": {}}, "children": [
                              {"name": "B", "components": {"CanvasGroup": {}}, "children": [
                              {"name": "C", "components": {"CanvasGroup": {}}, "children": [
                              {"name": "D", "components": {"CanvasGroup": {}}, "children": [
                              {"name": "Screen", "canvas": {}, "children": [
                                  {"name": "Face", "rect": [50, 50], "image": {}}]}]}]}]}]})");
    const auto shown = [] {
        return std::ranges::any_of(QueryScreen(), [](const ScreenItem& item) { return item.object->Name() == "Face"; });
    };
    Frames(2);
    ASSERT_TRUE(shown());
    // Goes from the nearest group outward, where the empty path stands for A itself. Each group
    // gets its alpha back before the next is tried, so a single hidden group decides each result.
    for (const char* path : {"B/C/D", "B/C", "B", ""}) {
        Transform* holder = *path ? top.GetTransform().FindChild(path) : &top.GetTransform();
        ASSERT_NE(holder, nullptr) << path;
        CanvasGroup& group = *holder->Find<CanvasGroup>();
        group.SetAlpha(0);
        Frames(1);
        EXPECT_FALSE(shown()) << holder->GetObject().Name();
        group.SetAlpha(1);
        Frames(1);
        EXPECT_TRUE(shown()) << holder->GetObject().Name();
    }
}

// A button pressed in shrinks where it is drawn, with all that is on it, but is read, and pressed, where it stands.
TEST_F(UiCanvasTest, AWalkPlacesEveryObjectToTheBitAsMultiplyingItsWayDownAfreshWouldAfterEveryMove) {
    ShowScreen(R"({"name": "Box", "rect": [300, 200], "children": [
                      {"name": "Arm", "rect": [200, 100], "children": [{"name": "Dot", "rect": [40, 40], "image": {}}]},
                      {"name": "Leg", "rect": [60, 80], "image": {}}]})");
    const Transform& screen = root->GetTransform();
    // What a walk multiplied before it kept anything, from the canvas down.
    const std::function<Mat4(const Transform&)> afresh = [&](const Transform& node) {
        // Places are measured from the canvas, so its own matrix counts as identity and the
        // recursion ends here.
        if (&node == &screen) return Mat4{1};
        // Rotation times scale, with the position then set as the last column. Float products
        // depend on the order of operations, so both this and the multiplying of parent by child
        // have to match the walk for the bits to agree.
        Mat4 local = glm::scale(glm::mat4_cast(node.LocalRotation()), node.LocalScale());
        local[3] = Vec4(node.LocalPosition(), 1);
        return afresh(*node.Parent()) * local;
    };
    const auto walkAgrees = [&](const char* after) {
        int placed = 0;
        WalkCanvas(*root->Find<Canvas>(), [&](const CanvasNode& node, const Presentation& presentation) {
            const Mat4 expected = afresh(*node.transform);
            EXPECT_EQ(BitsOf(presentation.toCanvas), BitsOf(expected))
                << node.transform->GetObject().Name() << " after " << after;
            // No button is held here, so the drawn place and the place at rest coincide.
            EXPECT_EQ(BitsOf(presentation.toCanvasAtRest), BitsOf(expected));
            ++placed;
        });
        // Screen, Box, Arm, Dot and Leg: an object is visited whether or not it draws anything.
        EXPECT_EQ(placed, 5) << after;
    };
    Transform& box = The<Transform>("Box");
    Transform& arm = The<Transform>("Arm");
    walkAgrees("the first walk");
    walkAgrees("nothing");
    const auto move = [&](const char* what, const auto& make) {
        make();
        // The first walk after a change has to place the moved objects anew. The second finds
        // nothing changed and must give the same bits.
        walkAgrees(what);
        walkAgrees(what);
    };
    move("a parent turned", [&] { box.SetLocalRotation(FromEuler({0, 0, 30})); });
    move("a child moved", [&] { arm.SetLocalPosition({12.5f, -7.25f, 0}); });
    move("a child scaled", [&] { arm.SetLocalScale({1.5f, 0.75f, 1}); });
    // The same scale by value, with a zero of the other sign, which the placing of the dot keeps.
    Transform& dot = The<Transform>("Dot");
    // With the turn undone and the positions positive, no factor above the dot is negative. A
    // negative one would turn a minus zero into a plus zero, and a sum of both is plus zero.
    box.SetLocalRotation(kNoRotation);
    box.SetLocalPosition({10, 20, 0});
    arm.SetLocalPosition({5, 5, 0});
    move("a zero scale", [&] { dot.SetLocalScale({0.f, 1, 1}); });
    const Mat4 positive = afresh(dot);
    // 0.f and -0.f compare equal, so a check for change by value would pass this over and leave
    // the old bits in place.
    move("a zero scale of the other sign", [&] { dot.SetLocalScale({-0.f, 1, 1}); });
    // Confirms that the two scales really give different bits; otherwise the step above would show
    // nothing.
    ASSERT_NE(BitsOf(afresh(dot)), BitsOf(positive));
}

TEST_F(UiCanvasTest, WhatIsOnAHeldButtonSinksWhereItIsDrawnAndStaysWhereItIsRead) {
    ShowScreen(R"({"name": "Key", "rect": [300, 200], "button": {}, "children": [
                      {"name": "Face", "rect": [200, 100], "children": [{"name": "Dot", "rect": [40, 40], "image": {}}]}]})");
    const auto drawnWidth = [&] {
        // Starting from the far ends makes the width come out negative when no vertex is drawn,
        // which the ASSERT_GT below catches.
        float least = std::numeric_limits<float>::max();
        float most = std::numeric_limits<float>::lowest();
        for (const QuadList* list : Draw()) {
            for (const QuadList::PackedVertex& vertex : list->Vertices()) {
                least = std::min(least, vertex.position.x);
                most = std::max(most, vertex.position.x);
            }
        }
        return most - least;
    };
    const std::array<int, 4> read = PixelsOf("Dot");
    // Dot has the only image on this screen, so the width drawn is the dot's own.
    const float width = drawnWidth();
    ASSERT_GT(width, 0);

    Touch(TouchPhase::Down, OnScreen("Key")->pixels.Center());
    Frames(2);
    EXPECT_LT(drawnWidth(), width * 0.97f) << "drawn smaller, two objects below the button";
    EXPECT_EQ(PixelsOf("Dot"), read);
    Touch(TouchPhase::Up, OnScreen("Key")->pixels.Center());
    Frames(60);
    EXPECT_EQ(drawnWidth(), width);
}

}  // namespace
}  // namespace zarv
