#include "engine/ui/text.h"

#include "engine/render/quad_list.h"
#include "engine/ui/font.h"
#include "support/touch_test.h"

namespace zarv {
namespace {

using UiTextTest = TouchTest;

TEST_F(UiTextTest, TagsAreHiddenAndMalformedOnesShown) {
    const std::pair<std::string, std::string> cases[] = {
        {"<color=#FF0000FF>+5</color><sprite name=c_pearl>", "+5"},
        {"<color=red>a<b>b</b><size=0.5>c</size></size><br>d", "abc\nd"},
        {"<sprite index=0>-12° ∞", "-12° ∞"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<color=#GG0000>a<size=big>b<wave>", "<color=#GG0000>a<size=big>b<wave>"},
        {"<<b>a<color=red", "<a<color=red"},
        {"cut \xE2\x88", "cut \xE2\x88"},
    };
    for (const auto& [rich, plain] : cases) EXPECT_EQ(WithoutTags(rich), plain);
}

TEST_F(UiTextTest, StylesNestAndAnOpenTagLastsToTheEnd) {
    const auto styled = ParseRichText(
        "a<color=#00FF00><size=50%>b<color=white><size=12.5>c</color></size>d<sprite name=c_pearl>", 40, 2);
    ASSERT_EQ(styled.size(), 5u);
    EXPECT_EQ(styled[0].color, std::nullopt);
    EXPECT_EQ(styled[2].color, kWhite);
    EXPECT_EQ(styled[2].size, 25);
    EXPECT_EQ(styled[3].color, Color::Hex(0x00FF00));
    EXPECT_EQ(styled[3].size, 20);
    EXPECT_EQ(styled[4].picture.Address(), "icons/currencies/c_pearl");
}

TEST_F(UiTextTest, LinesBreakAtBlanksAndTheTextShrinksRatherThanOverflow) {
    ShowScreen(R"({"name": "Tall", "rect": [220, 400], "text": {"text": "deep blue water", "align": "top-left"}},
                  {"name": "Low", "rect": [220, 50], "text": "Bioluminescent"})");
    const auto wrapped = The<Text>("Tall").Characters();
    const auto baseline = [&](int index) { return wrapped[index].corners[0].y; };
    EXPECT_NEAR(baseline(1), baseline(8), 0.01) << "the e of deep and of blue";
    EXPECT_NEAR(baseline(8) - baseline(13), 44 * Font::kLineHeight, 0.01) << "and that of water";
    EXPECT_FALSE(wrapped[4].visible);

    const auto shrunk = The<Text>("Low").Characters();
    const float reach = Font::kFieldReach * shrunk[0].size;
    EXPECT_LT(shrunk[0].size, 44);
    EXPECT_LE(shrunk.back().corners[2].x - reach, 111);
    EXPECT_GT(shrunk.back().corners[2].x, 90) << "the word is not broken";
}

TEST_F(UiTextTest, MovedGlyphsAreDrawnMovedAndHiddenOnesNotAtAll) {
    ShowScreen(R"({"name": "Label", "text": {"text": "∞ b", "outline": 0}})");
    Text& text = The<Text>("Label");
    text.Characters()[0].corners[0] = {-77, -77, 0};
    text.SetMaxVisibleCharacters(2);
    Frames();

    QuadList quads;
    text.Draw(quads, kWhite);
    ASSERT_EQ(quads.Vertices().size(), 4u);
    EXPECT_EQ(quads.Vertices()[0].position, Vec3(-77, -77, 0));
    EXPECT_NE(Font::Shared().Measure(U'∞').advance, Font::Shared().Measure(U'\U0010FFFF').advance);
}

}  // namespace
}  // namespace zarv
