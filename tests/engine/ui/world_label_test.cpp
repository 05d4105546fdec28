#include "engine/ui/world_label.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "engine/camera/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_view.h"
#include "support/touch_test.h"

namespace zarv {
namespace {

using testing::ElementsAre;

/// A camera straight above the origin, and a creature there whose ring is two units wide.
class UiWorldLabelTest : public TouchTest {
protected:
    UiWorldLabelTest() {
        Object::Create("Camera").Add<Camera>().GetTransform().SetPose({0, 20, 0}, FromEuler({90, 0, 0}));
        hero = &Spawn(R"({"name": "Hero", "components": {"LabelKeepOut": {"radius": 2}}})").GetTransform();
        Control::OnAnyClick.Add(nullptr, [this](Control& control) { clicks.push_back(control.GetObject().Name()); });
    }

    /// A label of 200 by 100 at that point of the viewport, on the ground.
    Object& Label(const std::string& name, Vec2 viewport, const std::string& label) {
        const Vec3 at = Camera::Main()->ViewportToWorldPoint({viewport, 20});
        return Spawn(fmt::format(R"({{"name": "{}", "position": [{}, 0, {}], "worldCanvas": {{}}, "rect": [200, 100],
                                     "image": {{}}, "button": {{}}, "worldLabel": {}}})",
                                 name, at.x, at.z, label));
    }

    Rect Pixels(std::string_view name) { return OnScreen(name).value().pixels; }

    static bool Meet(const Rect& first, const Rect& second) { return Overlaps(first, second); }

    /// Mixes the bits of where each label was placed into a fingerprint, and counts those that were: two searches that
    /// land every label alike, frame after frame, agree on it.
    static int MixPlaces(const std::vector<Object*>& labels, std::uint64_t& fingerprint) {
        int shown = 0;
        for (const Object* label : labels) {
            const Rect& placed = label->Require<WorldLabel>().Placed();
            shown += placed.Empty() ? 0 : 1;
            for (const float value : {placed.min.x, placed.min.y, placed.max.x, placed.max.y}) {
                fingerprint = (fingerprint ^ std::bit_cast<std::uint32_t>(value)) * kFingerprintPrime;
            }
        }
        return shown;
    }
    static constexpr std::uint64_t kFingerprintStart = 0xcbf29ce484222325ULL;
    static constexpr std::uint64_t kFingerprintPrime = 0x100000001b3ULL;

    std::vector<std::string> clicks;
    Transform* hero = nullptr;
};

TEST_F(UiWorldLabelTest, LabelsKeepOffTheCreatureTheHudAndEachOtherAndTheLesserGivesWay) {
    ShowScreen(R"({"name": "Plate", "rect": {"anchor": "top-left", "size": [400, 300]}, "image": {},
                   "components": {"KeepClear": {}}})");
    Label("Rest", {0.5f, 0.5f}, R"("Rest")");
    Label("Caught", {0.5f, 0.5f}, R"("Caught")");
    Label("Pushed", {0.15f, 0.93f}, R"("Rest")");
    Label("Sign", {0.2f, 0.9f}, R"({"importance": "Talk", "moves": false})");
    Label("Free", {0.8f, 0.2f}, R"("Rest")");
    Frames(3);

    const Vec2 hero{540, 960};
    const float ring = glm::distance(Screen::Flip(Camera::Main()->WorldToScreenPoint({2, 0, 0})), hero);
    const auto clearOfRing = [&](const Rect& rect) {
        return glm::distance(glm::clamp(hero, rect.min, rect.max), hero) >= ring - 1;
    };
    const Rect plate = Pixels("Plate");
    const Rect rest = Pixels("Rest");
    const Rect caught = Pixels("Caught");
    EXPECT_TRUE(clearOfRing(rest) && clearOfRing(caught));
    EXPECT_FALSE(Meet(rest, caught));
    EXPECT_LE(glm::distance(caught.Center(), hero), glm::distance(rest.Center(), hero) + 1)
        << "the more important label has the first choice of place";
    EXPECT_FALSE(Meet(Pixels("Pushed"), plate));
    EXPECT_FALSE(OnScreen("Sign")) << "a sign that may not move gives way, and a finger passes through it";
    const Vec2 free =
        Screen::Flip(Camera::Main()->WorldToScreenPoint(Camera::Main()->ViewportToWorldPoint({0.8f, 0.2f, 20})));
    EXPECT_LT(glm::distance(Pixels("Free").Center(), free), 0.5f) << "a label with room stays where it stands";

    for (const char* name : {"Rest", "Caught", "Pushed"}) {
        clicks.clear();
        Tap(Pixels(name).Center());
        EXPECT_THAT(clicks, ElementsAre(name)) << "pressed where it is drawn";
    }
}

// An arrow's distance gives way on a crowded screen while its medal still points; under the HUD the medal goes too.
TEST_F(UiWorldLabelTest, WhatStandsAtAPivotStaysBesideAnotherLabelAndGivesWayUnderTheHud) {
    ShowScreen(R"({"name": "Plate", "rect": {"anchor": "top-left", "size": [400, 300]}, "image": {},
                                   "components": {"KeepClear": {}}})");
    const auto arrow = [](const std::string& name, Vec2 viewport) {
        const Vec3 at = Camera::Main()->ViewportToWorldPoint({viewport, 20});
        return fmt::format(R"({{"name": "{0}", "position": [{1}, 0, {2}],
            "components": {{"SpriteRenderer": {{}}}}, "children": [
                {{"name": "{0}Label", "worldCanvas": {{}}, "rect": [160, 160], "worldLabel": {{"moves": false,
                  "keepsOutOfRing": false, "pivotRoom": [64, 64], "companions": [".."]}}, "children": [
                    {{"name": "{0}Distance", "rect": {{"size": [160, 44], "at": [0, -36]}}, "text": {{"text": "12m"}}}}]}}]}})",
                           name, at.x, at.z);
    };
    const SpriteRenderer& underHud = Spawn(arrow("UnderHud", {0.1f, 0.95f})).Require<SpriteRenderer>();
    const SpriteRenderer& besideBar = Spawn(arrow("BesideBar", {0.8f, 0.2f})).Require<SpriteRenderer>();
    Label("Bar", {0.8f, 0.2f}, R"({"importance": "Caught", "moves": false})");
    Frames(3);

    EXPECT_FALSE(OnScreen("UnderHudDistance"));
    EXPECT_FALSE(underHud.Enabled()) << "a medal under the HUD would be hidden by it";
    EXPECT_TRUE(OnScreen("Bar"));
    EXPECT_FALSE(OnScreen("BesideBarDistance"));
    EXPECT_TRUE(besideBar.Enabled()) << "a label in the way leaves the medal its room";

    The<KeepClear>("Plate").GetObject().SetActive(false);
    Frames(2);
    EXPECT_TRUE(OnScreen("UnderHudDistance"));
    EXPECT_TRUE(underHud.Enabled()) << "it all comes back where the HUD has gone";
}

// A site's button that would come down on an arrow's medal goes beside it, however much more it matters, so that the
// way stays in sight; a label on the ring itself, as another arrow's distance, lays itself out as before.
TEST_F(UiWorldLabelTest, ALabelThatMovesKeepsOffTheMedalsOfTheArrows) {
    const Vec2 spot{0.8f, 0.3f};
    const Vec3 at = Camera::Main()->ViewportToWorldPoint({spot, 20});
    const SpriteRenderer& medal = Spawn(fmt::format(R"({{"name": "Arrow", "position": [{}, 0, {}],
        "components": {{"SpriteRenderer": {{}}}}, "children": [
            {{"name": "ArrowLabel", "worldCanvas": {{}}, "rect": [64, 64], "worldLabel": {{"moves": false,
              "keepsOutOfRing": false, "pivotRoom": [64, 64], "companions": [".."]}}}}]}})",
                                                    at.x, at.z))
                                      .Require<SpriteRenderer>();
    Label("Button", spot, R"({"importance": "Talk"})");
    Label("OnTheRing", spot, R"({"keepsOutOfRing": false})");
    Frames(3);

    const Vec2 pivot = Screen::Flip(Camera::Main()->WorldToScreenPoint(at));
    const Rect button = Pixels("Button");
    EXPECT_TRUE(medal.Enabled());
    EXPECT_FALSE(Meet(button, {pivot - Vec2(1), pivot + Vec2(1)})) << "the button lies over the medal";
    clicks.clear();
    Tap(Pixels("Button").Center());
    EXPECT_THAT(clicks, ElementsAre("Button"));
    EXPECT_TRUE(OnScreen("OnTheRing")) << "the ring's own labels are not kept off the medals";
}

// The numbers that fly from a bite keep off its flash; the bar of what is caught stays where it is.
TEST_F(UiWorldLabelTest, ARingThatOnlyTheLesserLabelsKeepOutOfLeavesTheGreaterInPlace) {
    const Vec3 at = Camera::Main()->ViewportToWorldPoint({0.75f, 0.75f, 20});
    Spawn(fmt::format(R"({{"name": "Bite", "position": [{}, 0, {}],
                            "components": {{"LabelKeepOut": {{"radius": 1.5, "keptOffBy": "Rest"}}}}}})",
                      at.x, at.z));
    Label("Number", {0.75f, 0.75f}, R"("Rest")");
    Label("Bar", {0.75f, 0.75f}, R"({"importance": "Caught", "moves": false})");
    Frames(3);

    const Vec2 bite = Screen::Flip(Camera::Main()->WorldToScreenPoint(at));
    const float ring = glm::distance(Screen::Flip(Camera::Main()->WorldToScreenPoint(at + Vec3(1.5f, 0, 0))), bite);
    const Rect number = Pixels("Number");
    EXPECT_GE(glm::distance(glm::clamp(bite, number.min, number.max), bite), ring - 1);
    EXPECT_LT(glm::distance(Pixels("Bar").Center(), bite), 0.5f);
}

// The claws reach out past the body's ring, each with a ring of its own that overlaps the body's: a label between
// them, pushed out of one into the next, still comes to rest clear of every ring.
TEST_F(UiWorldLabelTest, ALabelAmongOverlappingRingsComesToRestClearOfThemAll) {
    const std::vector<Vec3> claws{{-1.6f, 0, 2.2f}, {1.6f, 0, 2.2f}};
    for (const Vec3& claw : claws) {
        Spawn(fmt::format(
            R"({{"name": "Claw", "position": [{}, 0, {}], "components": {{"LabelKeepOut": {{"radius": 1.2}}}}}})",
            claw.x, claw.z));
    }
    for (const float x : {0.f, -1.f, 1.4f}) {
        Spawn(fmt::format(R"({{"name": "Sign{}", "position": [{}, 0, 2.6], "worldCanvas": {{}}, "rect": [200, 100],
                               "image": {{}}, "worldLabel": "Talk"}})",
                          x, x));
    }
    Frames(3);

    const auto pixel = [](const Vec3& at) { return Screen::Flip(Camera::Main()->WorldToScreenPoint(at)); };
    const auto clearOf = [&](const Rect& rect, const Vec3& center, float radius) {
        const float ring = glm::distance(pixel(center + Vec3(radius, 0, 0)), pixel(center));
        return glm::distance(glm::clamp(pixel(center), rect.min, rect.max), pixel(center)) >= ring - 1;
    };
    for (const float x : {0.f, -1.f, 1.4f}) {
        const std::string name = fmt::format("Sign{}", x);
        const std::optional<ScreenItem> sign = OnScreen(name);
        ASSERT_TRUE(sign) << name << " found a place";
        EXPECT_TRUE(clearOf(sign->pixels, {0, 0, 0}, 2)) << name << " is on the body";
        for (const Vec3& claw : claws) EXPECT_TRUE(clearOf(sign->pixels, claw, 1.2f)) << name << " is on a claw";
    }
}

// A window wider than it is tall shows the sea beside the creature: a label with no room below its ring, nor above
// it, goes to its side.
TEST_F(UiWorldLabelTest, ALabelWithNoRoomBelowOrAboveTheRingGoesBesideItInAWideWindow) {
    Screen::SetSize({1920, 1080});
    Label("Sign", {0.5f, 0.5f}, R"("Talk")");
    Frames(2);
    const Vec2 hero = Screen::Flip(Camera::Main()->WorldToScreenPoint({0, 0, 0}));
    const float ring = glm::distance(Screen::Flip(Camera::Main()->WorldToScreenPoint({2, 0, 0})), hero);
    const float height = Pixels("Sign").Height();
    // Bands of the HUD across the top and the foot, which leave half the label's height above and below the ring.
    const float band = (hero.y - ring - height / 2) / Screen::Scale();
    ShowScreen(fmt::format(R"({{"name": "Head", "rect": {{"anchor": "top-edge", "size": [0, {0}]}}, "image": {{}},
                                 "components": {{"KeepClear": {{}}}}}},
                               {{"name": "Foot", "rect": {{"anchor": "bottom-edge", "size": [0, {0}]}}, "image": {{}},
                                 "components": {{"KeepClear": {{}}}}}})",
                           band));
    Frames(3);

    const std::optional<ScreenItem> sign = OnScreen("Sign");
    ASSERT_TRUE(sign) << "it found a place";
    EXPECT_FALSE(Meet(sign->pixels, Pixels("Head")) || Meet(sign->pixels, Pixels("Foot")));
    EXPECT_GE(glm::distance(glm::clamp(hero, sign->pixels.min, sign->pixels.max), hero), ring - 1);
    EXPECT_TRUE(sign->pixels.max.x <= hero.x - ring || sign->pixels.min.x >= hero.x + ring) << "beside the ring";
}

TEST_F(UiWorldLabelTest, OnlyTheHudBlocksThatAreShownOnAScreenCanvasAreKeptClear) {
    ShowScreen(R"(
        {"name": "Open", "rect": {"anchor": "top-left", "size": [100, 50]}, "components": {"KeepClear": {}}},
        {"name": "Panel", "rect": [600, 600], "children": [
            {"name": "Row", "rect": [600, 100], "children": [
                {"name": "Deep", "rect": {"anchor": "bottom-right", "size": [80, 40]}, "components": {"KeepClear": {}}}]}]},
        {"name": "Faded", "rect": [600, 600], "components": {"CanvasGroup": {"alpha": 0}}, "children": [
            {"name": "FadedA", "rect": [100, 50], "components": {"KeepClear": {}}},
            {"name": "FadedB", "rect": {"anchor": "top-right", "size": [100, 50]}, "components": {"KeepClear": {}}}]},
        {"name": "Closing", "rect": [600, 600], "components": {"UiView": {}}, "children": [
            {"name": "Leaving", "rect": [100, 50], "components": {"KeepClear": {}}}]})");
    Object& sign = Spawn(R"({"name": "Sign", "worldCanvas": {}, "rect": [200, 100], "children": [
                                {"name": "OnSign", "rect": [50, 50], "components": {"KeepClear": {}}}]})");
    Object& loose = Spawn(R"({"name": "Loose", "rect": [50, 50], "components": {"KeepClear": {}}})");
    The<UiView>("Closing").Hide();

    const auto corners = [](const Rect& rect) { return Vec4(rect.min, rect.max); };
    const auto clearOf = [&](std::string_view name) { return corners(The<KeepClear>(name).OnScreen()); };
    const auto all = [&] {
        std::vector<Vec4> found;
        for (const Rect& rect : KeepClear::All()) found.push_back(corners(rect));
        return found;
    };
    for (const char* hidden : {"FadedA", "FadedB", "Leaving"}) {
        EXPECT_TRUE(The<KeepClear>(hidden).OnScreen().Empty()) << hidden;
    }
    EXPECT_TRUE(sign.GetTransform().Child(0).Require<KeepClear>().OnScreen().Empty()) << "a world canvas is no HUD";
    EXPECT_TRUE(loose.Require<KeepClear>().OnScreen().Empty()) << "nor is what lies on no canvas";
    EXPECT_FALSE(The<KeepClear>("Deep").OnScreen().Empty());
    EXPECT_THAT(all(), ElementsAre(clearOf("Open"), clearOf("Deep")));

    The<CanvasGroup>("Faded").SetAlpha(1);
    EXPECT_THAT(all(), ElementsAre(clearOf("Open"), clearOf("Deep"), clearOf("FadedA"), clearOf("FadedB")))
        << "what comes back shows at once";

    // A block keeps its way up to its canvas between frames: each change to the hierarchy on that way must show.
    Transform& panel = *The<KeepClear>("Deep").GetTransform().Parent()->Parent();
    The<KeepClear>("Open").GetTransform().SetParent(&The<UiView>("Closing").GetTransform());
    loose.GetTransform().SetParent(&panel);
    EXPECT_TRUE(The<KeepClear>("Open").OnScreen().Empty()) << "moved under a hidden view";
    EXPECT_FALSE(loose.Require<KeepClear>().OnScreen().Empty()) << "moved onto the screen's canvas";
    loose.GetTransform().SetParent(&sign.GetTransform());
    EXPECT_TRUE(loose.Require<KeepClear>().OnScreen().Empty()) << "and on from there onto a world canvas";

    auto& hiding = panel.GetObject().Add<CanvasGroup>([](CanvasGroup& group) { group.SetAlpha(0); });
    EXPECT_TRUE(The<KeepClear>("Deep").OnScreen().Empty()) << "a group added above it";
    Destroy(hiding);
    Frames(1);
    EXPECT_FALSE(The<KeepClear>("Deep").OnScreen().Empty()) << "and taken away again";
}

TEST_F(UiWorldLabelTest, ALabelKeepsStillUnderAFingerWhileItsThingMovesAndFollowsItAfterwards) {
    Transform& giver = Label("Giver", {0.7f, 0.3f}, R"("Talk")").GetTransform();
    Frames(2);
    const Rect before = Pixels("Giver");
    Touch(TouchPhase::Down, before.Center());
    for (int frame = 0; frame < 20; ++frame) {
        giver.SetPosition(giver.Position() + Vec3(0.1f, 0, 0.1f));
        Frames();
    }
    EXPECT_LT(glm::distance(Pixels("Giver").Center(), before.Center()), 0.5f);
    Touch(TouchPhase::Up, before.Center());
    EXPECT_THAT(clicks, ElementsAre("Giver"));

    Seconds(1);
    EXPECT_GT(glm::distance(Pixels("Giver").Center(), before.Center()), 40);

    // Held through frames that nobody reads, it is still under the finger as it lifts.
    clicks.clear();
    const Rect held = Pixels("Giver");
    Touch(TouchPhase::Down, held.Center());
    giver.SetPosition(giver.Position() + Vec3(2, 0, 2));
    Frames(20);
    Touch(TouchPhase::Up, held.Center());
    EXPECT_THAT(clicks, ElementsAre("Giver"));
}

// A label glides after its thing, and trails it while the view pans; as the thing goes off the side of the screen the
// label stays whole within the free part of it, a frame of trailing never carrying it past the edge.
TEST_F(UiWorldLabelTest, ALabelThatTrailsItsThingNeverTrailsPastTheEdge) {
    Transform& giver = Label("Giver", {0.8f, 0.5f}, R"("Talk")").GetTransform();
    Frames(2);
    const float width = Pixels("Giver").Width();
    const float edge = static_cast<float>(Screen::Width()) - 12 * Screen::Scale();
    int heldIn = 0;
    for (int frame = 0; frame < 30; ++frame) {
        giver.SetPosition(giver.Position() + Vec3(0.3f, 0, 0));
        Frames();
        // Once it would have to go too far from its thing, it gives way.
        if (!OnScreen("Giver")) break;
        EXPECT_LE(Pixels("Giver").max.x, edge + 0.5f) << frame;
        EXPECT_NEAR(Pixels("Giver").Width(), width, 1) << "cut by the edge at frame " << frame;
        if (Camera::Main()->WorldToScreenPoint(giver.Position()).x + width / 2 > edge) ++heldIn;
    }
    EXPECT_GE(heldIn, 3) << "its thing went past the edge while it was shown";
}

// A label moves by whole rectangles, whatever fractions of a point it stands at: in no frame may it lose every way
// round a block of the HUD to the rounding of its corners, and give way while there is room beside it.
// Labels at one spot take turns by importance, and equal ones by the order in which they came: the one there first
// keeps the spot, and one that leaves and comes back queues behind those that stayed.
TEST_F(UiWorldLabelTest, AmongEqualLabelsTheOneEnabledFirstKeepsItsPlace) {
    const Vec2 viewport{0.8f, 0.2f};
    const Vec2 spot =
        Screen::Flip(Camera::Main()->WorldToScreenPoint(Camera::Main()->ViewportToWorldPoint({viewport, 20})));
    Label("Lesser", viewport, R"("Rest")");
    Object& first = Label("First", viewport, R"("Talk")");
    Label("Second", viewport, R"("Talk")");
    const auto holder = [&] {
        for (const char* name : {"First", "Second", "Lesser"}) {
            const std::optional<ScreenItem> item = OnScreen(name);
            if (item && glm::distance(item->pixels.Center(), spot) < 0.5f) return std::string(name);
        }
        return std::string("none");
    };
    Frames(3);
    EXPECT_EQ(holder(), "First");
    EXPECT_FALSE(Meet(Pixels("First"), Pixels("Second")));

    first.SetActive(false);
    Frames(60);
    EXPECT_EQ(holder(), "Second");
    first.SetActive(true);
    Frames(60);
    EXPECT_EQ(holder(), "Second") << "the label that came back waits behind the one that stayed";
    EXPECT_FALSE(Meet(Pixels("First"), Pixels("Second")));
}

TEST_F(UiWorldLabelTest, ALabelMadeMoreImportantTakesThePlaceAndTakesItAgainWhenItComesBackOnTheScreen) {
    const Vec2 viewport{0.8f, 0.2f};
    const Vec2 spot =
        Screen::Flip(Camera::Main()->WorldToScreenPoint(Camera::Main()->ViewportToWorldPoint({viewport, 20})));
    Object& lesser = Label("Lesser", viewport, R"("Rest")");
    Label("Other", viewport, R"("Talk")");
    const auto holder = [&] {
        for (const char* name : {"Lesser", "Other"}) {
            const std::optional<ScreenItem> item = OnScreen(name);
            if (item && glm::distance(item->pixels.Center(), spot) < 0.5f) return std::string(name);
        }
        return std::string("none");
    };
    Frames(3);
    EXPECT_EQ(holder(), "Other");

    lesser.Find<WorldLabel>()->SetImportance(LabelImportance::Caught);
    Frames(60);
    EXPECT_EQ(holder(), "Lesser") << "an importance raised while the label is shown counts at once";

    const Vec3 at = lesser.GetTransform().Position();
    lesser.GetTransform().SetPosition(at + Vec3(1000, 0, 0));
    Frames(60);
    EXPECT_FALSE(OnScreen("Lesser"));
    EXPECT_EQ(holder(), "Other");
    lesser.GetTransform().SetPosition(at);
    Frames(60);
    EXPECT_EQ(holder(), "Lesser") << "one that was off the screen for many frames comes back to its place";

    lesser.Find<WorldLabel>()->SetImportance(LabelImportance::Rest);
    Frames(60);
    EXPECT_EQ(holder(), "Other") << "an importance lowered again gives the place back";
}

// Labels are placed for a frame that is drawn or whose screen is read, and not for one that nobody sees: a label left
// unread for a while has glided through all those frames when it is read, as far as it would have had it been placed
// in each, and not by one frame's share nor all the way.
TEST_F(UiWorldLabelTest, ALabelLeftUnreadForAWhileHasGlidedFrameByFrameWhenTheScreenIsRead) {
    Transform& giver = Label("Giver", {0.5f, 0.5f}, R"("Talk")").GetTransform();
    Frames(2);
    const auto standing = [&] { return Screen::Flip(Camera::Main()->WorldToScreenPoint(giver.Position())); };
    const float pushed = glm::distance(Pixels("Giver").Center(), standing());
    EXPECT_GT(pushed, 100) << "pushed out of the ring";

    const Vec3 free = Camera::Main()->ViewportToWorldPoint({0.8f, 0.2f, 20});
    giver.SetPosition({free.x, 0, free.z});
    constexpr int kFrames = 10;
    Frames(kFrames);
    // Each frame of a sixtieth of a second takes it 14 sixtieths of the way that is left.
    const float left = pushed * std::pow(1 - 14.f / 60, static_cast<float>(kFrames));
    EXPECT_NEAR(glm::distance(Pixels("Giver").Center(), standing()), left, 0.5f);
}

// A picture taken after frames that nobody drew or read shows each label to the bit where it stands when every frame
// is read: two labels gliding after things that move, among a crowd that changes under them (a block of the HUD that
// comes up, a creature that swims off, the greater label's own glide in the way of the lesser).
TEST_F(UiWorldLabelTest, LabelsLeftUnreadStandToTheBitWhereLabelsReadInEveryFrameDo) {
    Object& plate = Spawn(R"({"name": "Plate", "canvas": {}, "children": [{"name": "Block",
                              "rect": {"anchor": "top-left", "size": [700, 500]}, "image": {},
                              "components": {"KeepClear": {}}}]})");
    const auto run = [&](bool readEveryFrame) {
        plate.SetActive(false);
        hero->SetPosition({0, 0, 0});
        Object& caught = Label("Caught", {0.52f, 0.55f}, R"("Caught")");
        Object& rest = Label("Rest", {0.45f, 0.6f}, R"("Rest")");
        Frames(2);
        std::vector<Rect> seen;
        for (int frame = 0; frame < 40; ++frame) {
            caught.GetTransform().SetPosition(caught.GetTransform().Position() + Vec3(-0.21f, 0, -0.17f));
            rest.GetTransform().SetPosition(rest.GetTransform().Position() + Vec3(-0.09f, 0, -0.23f));
            if (frame == 12) plate.SetActive(true);
            if (frame >= 20) hero->SetPosition(hero->Position() + Vec3(0.15f, 0, 0.05f));
            Frames();
            if (readEveryFrame) OnScreen("Rest");
        }
        for (const char* name : {"Caught", "Rest"}) seen.push_back(Pixels(name));
        Destroy(caught);
        Destroy(rest);
        Frames();
        return seen;
    };
    const std::vector<Rect> read = run(true);
    const std::vector<Rect> unread = run(false);
    ASSERT_EQ(read.size(), unread.size());
    for (std::size_t at = 0; at < read.size(); ++at) {
        EXPECT_EQ(read[at].min, unread[at].min) << at;
        EXPECT_EQ(read[at].max, unread[at].max) << at;
    }
    // Both still on their way when read, and neither under the block.
    EXPECT_FALSE(Meet(read[0], Pixels("Block")));
    EXPECT_FALSE(Meet(read[1], Pixels("Block")));
}

TEST_F(UiWorldLabelTest, ALabelFindsItsWayRoundTheHudWhereverItStandsToAFractionOfAPoint) {
    Object& label = Label("Sign", {0.3f, 0.05f}, R"("Talk")");
    Frames(1);
    const Rect alone = Pixels("Sign");
    // A strip across the label's middle, as a row of the HUD near the foot of the screen: up it goes.
    ShowScreen(fmt::format(R"({{"name": "Strip", "rect": {{"anchor": "top-edge", "at": [0, {}], "size": [0, 40]}},
                                 "image": {{}}, "components": {{"KeepClear": {{}}}}}})",
                           -alone.Center().y + 20));
    const Vec3 start = label.GetTransform().Position();
    std::vector<int> lost;
    for (int step = 0; step < 64; ++step) {
        label.GetTransform().SetPosition(
            start + Vec3(0.0137f * static_cast<float>(step), 0, 0.0071f * static_cast<float>(step)));
        Frames(1);
        const std::optional<ScreenItem> sign = OnScreen("Sign");
        if (!sign || Meet(sign->pixels, Pixels("Strip"))) lost.push_back(step);
    }
    EXPECT_THAT(lost, testing::IsEmpty());
}

// A crowd such as the Deep Sea's, where the enemies' levels and the claws' rings throng round the creature: every
// label of every frame lands to the bit where the placing has always put it, recorded once as a fingerprint of all
// their rectangles. A cheaper search that moved any label by a bit, or tried its places in another order, changes it.
TEST_F(UiWorldLabelTest, ACrowdRoundTheCreatureLandsToTheBitWhereItAlwaysHas) {
    ShowScreen(R"({"name": "Plate", "rect": {"anchor": "top-left", "size": [420, 260]}, "image": {},
                   "components": {"KeepClear": {}}},
                  {"name": "Foot", "rect": {"anchor": "bottom-edge", "size": [0, 150]}, "image": {},
                   "components": {"KeepClear": {}}})");
    for (const float x : {-1.7f, 1.7f}) {
        Spawn(fmt::format(R"({{"name": "Claw", "position": [{}, 0, 2.1],
                               "components": {{"LabelKeepOut": {{"radius": 1.3}}}}}})",
                          x));
    }
    Spawn(R"({"name": "Bite", "position": [0.6, 0, -2.4],
              "components": {"LabelKeepOut": {"radius": 1.1, "keptOffBy": "Rest"}}})");
    constexpr std::array kKinds{R"("Rest")",
                                R"("Rest")",
                                R"("Talk")",
                                R"("Reached")",
                                R"({"importance": "Caught", "moves": false})",
                                R"({"importance": "Talk", "moves": false})"};
    std::vector<Object*> labels;
    for (int at = 0; at < 18; ++at) {
        const float turn = 0.7f * static_cast<float>(at);
        const float reach = 0.04f + 0.012f * static_cast<float>(at % 5);
        const Vec2 viewport = Vec2(0.5f) + reach * Vec2(std::cos(turn), std::sin(turn) * 0.6f);
        labels.push_back(&Label(fmt::format("Enemy{}", at), viewport, kKinds[at % kKinds.size()]));
    }
    std::uint64_t fingerprint = kFingerprintStart;
    int shown = 0;
    int yielded = 0;
    for (int frame = 0; frame < 48; ++frame) {
        hero->SetPosition(hero->Position() + Vec3(0.031f, 0, -0.017f));
        for (std::size_t at = 0; at < labels.size(); ++at) {
            const float sway = 0.013f * static_cast<float>(at % 3 + 1) * (frame % 16 < 8 ? 1.f : -1.f);
            Transform& transform = labels[at]->GetTransform();
            transform.SetPosition(transform.Position() + Vec3(sway, 0, 0.011f));
        }
        Frames();
        const int placed = MixPlaces(labels, fingerprint);
        shown += placed;
        yielded += static_cast<int>(labels.size()) - placed;
    }
    EXPECT_GT(shown, 300) << "most of the crowd finds room";
    EXPECT_GT(yielded, 30) << "and some of it gives way";
    EXPECT_EQ(fingerprint, 2737035278896516428U);
}

// Labels that keep off the medals at the arrows' pivots and find no room clear of them search again lying over them;
// the second search comes to the places of the first, and lands each label to the bit where searching afresh did.
TEST_F(UiWorldLabelTest, ACrowdAmongMedalsLandsToTheBitWhereItAlwaysHas) {
    ShowScreen(R"({"name": "Plate", "rect": {"anchor": "top-left", "size": [420, 260]}, "image": {},
                   "components": {"KeepClear": {}}})");
    Spawn(R"({"name": "Claw", "position": [1.7, 0, 2.1], "components": {"LabelKeepOut": {"radius": 1.3}}})");
    constexpr std::array kKinds{
        R"("Rest")", R"({"importance": "Talk", "keepsOutOfRing": false, "pivotRoom": [250, 250]})", R"("Reached")",
        R"({"importance": "Rest", "keepsOutOfRing": false, "pivotRoom": [90, 90]})", R"("Talk")"};
    std::vector<Object*> labels;
    for (int at = 0; at < 15; ++at) {
        const float turn = 1.1f * static_cast<float>(at);
        const float reach = 0.08f + 0.03f * static_cast<float>(at % 4);
        const Vec2 viewport = Vec2(0.5f) + reach * Vec2(std::cos(turn), std::sin(turn) * 0.7f);
        labels.push_back(&Label(fmt::format("Site{}", at), viewport, kKinds[at % kKinds.size()]));
    }
    std::uint64_t fingerprint = kFingerprintStart;
    int shown = 0;
    for (int frame = 0; frame < 40; ++frame) {
        hero->SetPosition(hero->Position() + Vec3(-0.027f, 0, 0.019f));
        for (std::size_t at = 0; at < labels.size(); ++at) {
            Transform& transform = labels[at]->GetTransform();
            transform.SetPosition(transform.Position() + Vec3(0.009f * static_cast<float>(at % 3), 0, -0.013f));
        }
        Frames();
        shown += MixPlaces(labels, fingerprint);
    }
    EXPECT_GT(shown, 300) << "most of the crowd finds room";
    EXPECT_EQ(fingerprint, 14080756289022362726U);
}

// Pushing a rectangle out of a circle halves its way out twenty times; most halvings are answered without measuring,
// and the answer must be the bit that measuring every one gives, wherever the rectangle stands and whatever its shape.
TEST(UiPushOutOfCircleTest, LandsToTheBitWhereMeasuringEveryHalvingDoes) {
    const auto measured = [](const Rect& rect, Vec2 center, float radius) {
        const auto touches = [&](const Rect& moved) {
            return glm::distance(glm::clamp(center, moved.min, moved.max), center) < radius;
        };
        if (!touches(rect)) return rect;
        Vec2 away = rect.Center() - center;
        away = glm::length(away) > 1e-3f ? glm::normalize(away) : Vec2(0, 1);
        float near = 0;
        float far = radius + glm::length(rect.Size()) / 2;
        for (int step = 0; step < 20; ++step) {
            const float middle = (near + far) / 2;
            (touches({rect.min + away * middle, rect.max + away * middle}) ? near : far) = middle;
        }
        return Rect{rect.min + away * far, rect.max + away * far};
    };
    std::mt19937 random(7);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto bits = [](const Rect& rect) {
        return std::array{std::bit_cast<std::uint32_t>(rect.min.x), std::bit_cast<std::uint32_t>(rect.min.y),
                          std::bit_cast<std::uint32_t>(rect.max.x), std::bit_cast<std::uint32_t>(rect.max.y)};
    };
    int pushed = 0;
    for (int round = 0; round < 20000; ++round) {
        const Vec2 center{uniform(0, 1080), uniform(0, 1920)};
        const float radius = uniform(0.5f, 400);
        // Around the circle and over its centre, from slivers to rectangles wider than it.
        const Vec2 size{uniform(0, 600) * (round % 7 == 0 ? 0.f : 1.f), uniform(0, 300)};
        const Vec2 middle = round % 5 == 0 ? center + Vec2(uniform(-1e-3f, 1e-3f), uniform(-1e-3f, 1e-3f))
                                           : center + Vec2(uniform(-1, 1), uniform(-1, 1)) * (radius + size / 2.f);
        const Rect rect{middle - size / 2.f, middle + size / 2.f};
        const Rect expected = measured(rect, center, radius);
        const Rect found = PushOutOfCircle(rect, center, radius);
        pushed += expected.min != rect.min ? 1 : 0;
        ASSERT_EQ(bits(found), bits(expected)) << "round " << round;
    }
    EXPECT_GT(pushed, 5000) << "most rectangles were in the circle";
}

}  // namespace
}  // namespace zarv
