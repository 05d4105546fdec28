/*
 * Compares sprites made from text, from an address and across a restart, and shows that a sprite's
 * file is read when a measure such as its size is asked for, not when the sprite is made.
 */
#include "engine/render/sprite.h"

#include "engine/scene/content.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using SpriteTest = EngineTest;

TEST_F(SpriteTest, SpritesOfOneAddressShareItsRecordWhicheverTextTheyWereMadeFrom) {
    WriteContent("ui/frame.svg", R"(<svg width="64" height="48" data-border="16"></svg>)");
    const Sprite parsed = Sprite::Parse("ui/frame");
    std::string address = "ui/frame";
    const Sprite made{address};
    // Changing the string afterwards shows that the sprite does not lean on its caller's text.
    address = "ui/other";

    EXPECT_EQ(made, parsed);
    EXPECT_EQ(made.Address(), "ui/frame");
    EXPECT_EQ(made.Size(), Vec2(64, 48));
    EXPECT_EQ(parsed.Border(), Vec4(16));
    EXPECT_FALSE(Sprite(""));
    EXPECT_EQ(Sprite().Address(), "");
    EXPECT_EQ(Sprite().Size(), Vec2(0));
}

TEST_F(SpriteTest, AFileThatCouldNotBeReadIsReadAgainOnTheNextUse) {
    const Sprite early{"ui/late"};
    // Making the sprite above raised nothing, though its file is missing; the failed read here
    // must not be kept, or the size below would fail too.
    EXPECT_THROW((void)early.Size(), ContentError);

    WriteContent("ui/late.svg", R"(<svg width="20" height="30"></svg>)");
    EXPECT_EQ(early.Size(), Vec2(20, 30));
    EXPECT_EQ(Sprite::Parse("ui/late").Size(), Vec2(20, 30));
}

TEST_F(SpriteTest, ASpriteKeptOverARestartKeepsItsAddressAndMatchesTheNewRunsOwn) {
    WriteContent("ui/frame.svg", R"(<svg width="64" height="64"></svg>)");
    const Sprite kept = Sprite::Parse("ui/frame");
    Restart();

    WriteContent("ui/frame.svg", R"(<svg width="32" height="32"></svg>)");
    EXPECT_EQ(kept.Address(), "ui/frame");
    EXPECT_EQ(kept, Sprite::Parse("ui/frame"));
    EXPECT_EQ(Sprite::Parse("ui/frame").Size(), Vec2(32, 32));
}

}  // namespace
}  // namespace zarv
