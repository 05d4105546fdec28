/*
 * Pins down the results of the framework's helper functions, mostly through exact values at their
 * edges: rounding, clamping, wrapping, undeclared enum values and destroyed objects. The pure
 * conversions are called directly, while transforms, tweens and rects work on live objects and
 * need frames to pass. The rect tests use a touch fixture with a real screen and canvas, and they
 * set up a camera before converting between spaces.
 */
#include "engine/camera/camera.h"
#include "game/framework/extensions/color_extensions.h"
#include "game/framework/extensions/date_time_extensions.h"
#include "game/framework/extensions/enum_extensions.h"
#include "game/framework/extensions/interpolations.h"
#include "game/framework/extensions/list_extensions.h"
#include "game/framework/extensions/number_extensions.h"
#include "game/framework/extensions/object_extensions.h"
#include "game/framework/extensions/rect_extensions.h"
#include "game/framework/extensions/reflection_helpers.h"
#include "game/framework/extensions/string_extensions.h"
#include "game/framework/extensions/transform_extensions.h"
#include "game/framework/extensions/tween_extensions.h"
#include "game/framework/extensions/vector_extensions.h"
#include "support/engine_test.h"
#include "support/touch_test.h"

namespace zarv {
namespace {

using testing::ElementsAre;

// Declared out of numeric order, and with a negative value, so that declaration order and value
// order can be told apart.
ZARV_ENUM(Depth, Unknown = -1, Trench = 2, Shallows = 0, Reef = 1);
// Sides is a combination, 2 | 4 = 6, and shares its bits with two single flags.
ZARV_ENUM(Fins, None = 0, Tail = 1, Left = 2, Right = 4, Sides = Left | Right);
ZARV_FLAGS(Fins);

using ExtensionsTest = EngineTest;

TEST(CurrencyFormatTest, AmountsAreShortenedAndNeverRoundedUp) {
    // Doubles and integers are cut, floats are rounded: 999.99 gives 999 but 999.5f gives 1,000.
    // 1150 becomes 1.14k because 1.15 has no exact binary form and lies just below it, so cutting
    // after two digits loses the 5. Past the last suffix, bz, the number itself grows instead, as
    // in 1,234.50bz.
    const std::pair<std::string, const char*> cases[] = {
        {ToCurrencyFormat(999.99), "999"},
        {ToCurrencyFormat(1000), "1k"},
        {ToCurrencyFormat(1500), "1.50k"},
        {ToCurrencyFormat(999'999), "999.99k"},
        {ToCurrencyFormat(1150), "1.14k"},
        {ToCurrencyFormat(1e15), "1aa"},
        {ToCurrencyFormat(2.505e93), "2.50ba"},
        {ToCurrencyFormat(1.234505e171), "1,234.50bz"},
        {ToCurrencyFormat(HUGE_VAL), "Infinitybz"},
        {ToCurrencyFormat(std::nan("")), "0"},
        {ToCurrencyFormat(-5000), "-5,000"},
        {ToCurrencyFormat(0, 2, 0), "0.00"},
        {ToCurrencyFormat(5, 2, 0), "5"},
        {ToCurrencyFormat(1500, 0, 0), "1k"},
        {ToCurrencyFormat(999.5f), "1,000"},
        {ToCurrencyFormat(0.456f), "0.46"},
        {ToCurrencyFormat(-1234.567f), "-1234.57"},
        {ToCurrencyFormatWithFloor(20.5, 2, 1), "20.50"},
        {ToCurrencyFormatWithFloor(12'340, 2, 1), "12.3k"},
        {ToCurrencyFormatWithFloor(0.5, 2, 1), "0"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(ExtensionsTest, TextsNumbersAndDatesConvert) {
    EXPECT_TRUE(ToBool(" 1 "));
    EXPECT_FALSE(ToBool("true"));
    EXPECT_EQ(GetProperPath("Art/Resources/fish/cod.prefab"), "fish/cod");
    // Minutes do not roll over into hours: 6005 s is 100 * 60 + 5, and the 0.9 is dropped.
    EXPECT_EQ(ConvertFloatToTime(6005.9f), "100:05");
    // The whole day is dropped here, so 25 hours read as one; ToDhms keeps it in front.
    EXPECT_EQ(ToHms(TimeSpan::FromHours(25)), "01:00:00");
    EXPECT_EQ(ToDhms(TimeSpan::FromHours(25)), "01:01:00:00");
    // Unreadable text falls back to the current time. The equality needs both reads of the clock
    // to return the same instant.
    EXPECT_EQ(ToDateTime("not a date"), DateTime::Now());
    // Halves go to the even neighbour, 2 + 4 = 6; rounding them up would give 7.
    EXPECT_EQ(RoundToInt(2.5f) + RoundToInt(3.5), 6);
    // The mapped value is 1.5 and is cut to 1, not rounded. An empty source range, as in the next
    // check, yields the lower target bound.
    EXPECT_EQ(RExtensionsMath::FMapToInt(5, 0, 10, 0, 3), 1);
    EXPECT_EQ(RExtensionsMath::FMapToInt(5, 5, 5, 2, 3), 2);
}

TEST_F(ExtensionsTest, ColoursSurviveTheWayThroughHue) {
    // 0.5 * 255 is 127.5, which rounds up to 80 in hex. The alpha is left out.
    EXPECT_EQ(RExtensionsColor::ToHex({1, 0.5f, 0, 0.3f}), "#FF8000");
    EXPECT_EQ(ColorHelper::GreenYellowHtml(), "#ADFF2FFF");
    // Grey and black have no hue of their own, so they cover the cases where the hue cannot be
    // computed from channel differences.
    for (const char* text : {"#FF2080FF", "#20C040FF", "#3050E080", "#808080FF", "#000000FF"}) {
        EXPECT_EQ(RHSV::From(Color::Parse(text)).ToColor().ToString(), text);
    }
    // Hue is a fraction of a full turn: red at 0 plus 0.5 is the opposite colour, cyan.
    EXPECT_EQ(RExtensionsColor::H(RHSV::From({1, 0, 0, 1}), [](float hue) { return hue + 0.5f; }).ToColor(),
              Color(0, 1, 1, 1));
}

TEST_F(ExtensionsTest, EnumerationsStepInOrderOfValue) {
    using Depths = Enumeration<Depth>;
    // The negative value sorts last, after 2, as it would if compared as unsigned.
    EXPECT_THAT(Depths::GetList(), ElementsAre(Depth::Shallows, Depth::Reef, Depth::Trench, Depth::Unknown));
    const auto steps = [](Depth from) {
        return std::vector{Depths::Next(from), Depths::NextLoop(from), Depths::Prev(from), Depths::PrevLoop(from)};
    };
    EXPECT_THAT(steps(Depth::Shallows), ElementsAre(Depth::Reef, Depth::Reef, Depth::Shallows, Depth::Unknown));
    EXPECT_THAT(steps(Depth::Unknown), ElementsAre(Depth::Unknown, Depth::Shallows, Depth::Trench, Depth::Trench));
    // 9 is not declared. Every step from it lands on the first entry except PrevLoop, which lands
    // on the last.
    EXPECT_THAT(steps(Depth{9}), ElementsAre(Depth::Shallows, Depth::Shallows, Depth::Shallows, Depth::Unknown));
    EXPECT_EQ(Depths::GetEnum("reef"), Depth::Reef);
    // The second argument makes the match case-sensitive. "reef" is then not found and the result
    // is Shallows.
    EXPECT_EQ(Depths::GetEnum("reef", true), Depth::Shallows);
    // 7 without 4 leaves 3. Sides is still listed because one shared bit is enough, while None is
    // not.
    EXPECT_THAT(GetFlags(ClearFlags(Fins::Tail | Fins::Sides, Fins::Right)),
                ElementsAre(Fins::Tail, Fins::Left, Fins::Sides));
}

TEST_F(ExtensionsTest, ListsUpdateTheFirstMatchAndShuffleIntoEveryOrder) {
    std::vector list{1, 2, 4};
    // Replaces 2, the first even item, and leaves 4 alone. The next call matches nothing, so its 7
    // is appended.
    AddOrUpdate(list, 9, [](int item) { return item % 2 == 0; });
    AddOrUpdate(list, 7, [](int item) { return item < 0; });
    EXPECT_FALSE(AddIfNotExists(list, 4));
    EXPECT_THAT(list, ElementsAre(1, 9, 4, 7));

    std::set<std::vector<int>> orders;
    for (int round = 0; round < 100; ++round) {
        // Starting each round from the same order matters: otherwise even a fixed permutation
        // could wander through several orders.
        list = {1, 2, 3};
        Shuffle(list);
        orders.insert(list);
    }
    // Three items have 3! = 6 orders. With an even shuffle, the chance that 100 rounds miss one is
    // below one in ten million.
    EXPECT_EQ(orders.size(), 6);
}

TEST_F(ExtensionsTest, DescribedHandlesOfOneTypeAreCollectedOnce) {
    struct Views {
        Ref<Object> first, same, unset;
        Ref<Transform> other;
        void Describe(Fields& fields) { fields("first", first)("same", same)("unset", unset)("other", other); }
    };
    Object& view = Object::Create("View");
    Views views{view, view, {}, view.GetTransform()};
    std::vector<Ref<Object>> list;
    ReflectionHelpers<Ref<Object>>::CastFieldsIntoList(list, views);
    // The repeated handle, the unset one and the one of another type are all left out.
    EXPECT_EQ(list, std::vector<Ref<Object>>{view});
}

TEST_F(ExtensionsTest, SearchesDifferInOrderAndTheNameCacheForgetsTheDestroyed) {
    namespace Tree = RExtensionsTransform;
    Transform& root = Object::Create("Root").GetTransform();
    // This Pearl sits one level deeper but under the first child, so a depth-first search meets it
    // first and a breadth-first search meets it last.
    Transform& deep = Object::Create("Pearl", &Object::Create("Clam", &root).GetTransform()).GetTransform();
    Transform& shallow = Object::Create("Pearl", &root).GetTransform();
    const auto isPearl = [](Transform& each) { return each.GetObject().Name() == "Pearl"; };
    EXPECT_EQ(Tree::RFindDeepChildDepthFirst(root, isPearl), &deep);
    EXPECT_EQ(Tree::RFindDeepChildBreadthFirst(root, isPearl), &shallow);
    EXPECT_THAT(Tree::FindAllLeaves(root), ElementsAre(&shallow, &deep));
    EXPECT_EQ(Tree::FindInAllLeaves(root, "Pearl"), &deep);
    EXPECT_EQ(Tree::FindInAllLeaves(root, "Pearl", true), &shallow);
    Tree::ClearChildren(root);
    // Destruction takes effect with the frame. After it, the lookup that found the shallow Pearl
    // above must return null and not a pointer to a destroyed object.
    Frames();
    EXPECT_EQ(Tree::FindInAllLeaves(root, "Pearl", true), nullptr);
}

TEST_F(ExtensionsTest, APopInHidesAtOnceEndsItsTaskAtThePeakAndSettlesAfterwards) {
    Transform& icon = Object::Create("Icon").GetTransform();
    bool settled = false;
    const Task<> pop = DoScalePunchFromZero(icon, 1.5f, 0.5f, 0.25f, 0.5f, [&] { settled = true; });
    EXPECT_EQ(icon.LocalScale(), Vec3(0));
    // The task covers the rise to 1.5 only. The fall to 1 goes on after it, and the callback
    // belongs to that second part.
    ASSERT_TRUE(RunUntil([&] { return pop.IsDone(); }));
    EXPECT_EQ(icon.LocalScale(), Vec3(1.5f));
    EXPECT_FALSE(settled);
    Seconds(0.3);
    EXPECT_TRUE(settled);
    EXPECT_EQ(icon.LocalScale(), Vec3(1));
}

TEST_F(ExtensionsTest, ADampedRotationTakesTheShortWay) {
    Vec4 velocity{0};
    Quat rotation = kNoRotation;
    // The negated quaternion is the same 40 degree turn, but blending towards it without matching
    // signs would go the long way round, 320 degrees.
    const Quat target = -FromEuler({0, 40, 0});
    for (int step = 0; step < 120; ++step) {
        // Velocity carries over from step to step, so the same variable has to be passed each
        // time. 120 steps of 0.02 make 2.4 s.
        rotation = CriticallyDamped(target, rotation, velocity, 8, 0.02f);
        ASSERT_LE(ToEuler(rotation).y, 40.1f);
    }
    EXPECT_LT(Angle(rotation, target), 0.5f);
    EXPECT_EQ(Expo(0.f, 3.f, -1, 1), 3);
}

TEST_F(ExtensionsTest, BrightnessChangesKeepTheHueAndTheAlpha) {
    // Lightening by 50 moves each channel halfway to 1, so 0.5 becomes 0.75; darkening by 50
    // halves each channel.
    EXPECT_EQ(LightenBy({1, 0.5f, 0, 0.25f}, 50), (Color{1, 0.75f, 0.5f, 0.25f}));
    EXPECT_EQ(DarkenBy({1, 0.5f, 0, 0.25f}, 50), (Color{0.5f, 0.25f, 0, 0.25f}));
}

using RectExtensionsTest = TouchTest;

TEST_F(RectExtensionsTest, ACornerGoesWhereItIsPutWhateverThePivot) {
    using namespace RExtensionsRect;
    const auto& camera = Spawn(R"({"components": {"Camera": {}}})").Require<Camera>();
    ShowScreen(R"({"name": "Card", "rect": [100, 60]})");
    auto& card = The<RectTransform>("Card");
    // An off-centre pivot exposes a wrong assumption: treating it as the middle would shift the
    // card by 25 across and 30 down.
    card.SetPivot({0.25f, 1});
    const Vec2 middle = Vec2(Screen::Size()) / 2.f;
    // Each pair holds a setter and where the bottom left corner ends up, relative to the screen's
    // middle, when the named corner is put there. For the right top corner that is a full card
    // left and down.
    const std::pair<void (*)(const RectTransform&, Vec2), Vec2> cases[] = {
        {&SetLeftBottomPosition, {0, 0}},
        {&SetLeftTopPosition, {0, -60}},
        {&SetRightBottomPosition, {-100, 0}},
        {&SetRightTopPosition, {-100, -60}},
    };
    for (const auto& [place, bottomLeft] : cases) {
        place(card, {0, 0});
        const Rect onScreen = RectTransformToScreenSpace(card, camera);
        EXPECT_EQ(onScreen.min, middle + bottomLeft);
        EXPECT_EQ(onScreen.Size(), Vec2(100, 60));
    }
}

TEST_F(RectExtensionsTest, CanvasPositionsCountFromTheMiddleInTheCanvasesOwnUnits) {
    // At half the reference size one pixel is two canvas units, so a mix-up of the two would show
    // as a factor of two.
    Screen::SetSize(Screen::kReferenceSize / 2.f);
    Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {}}})");
    ShowScreen("");
    const auto& canvas = root->Require<Canvas>();
    EXPECT_EQ(ScreenToCanvasPosition(canvas, {Vec2(Screen::Size()), 0}), Vec3(Vec2(Screen::kReferenceSize) / 2.f, 0));
    EXPECT_LT(glm::length(WorldToCanvasPosition(canvas, Vec3(0))), 0.01f);
    EXPECT_GT(WorldToCanvasPosition(canvas, kUp).y, 0);
}

}  // namespace
}  // namespace zarv
