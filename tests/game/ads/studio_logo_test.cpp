/*
 * Spawns the start-up splash screen and checks how its Logo, Back and Publisher children stand
 * after one frame. The expected sprite address, position and colours are read from the branding
 * helper and its settings, so the test follows a change of those values.
 */
#include "game/ads/studio_logo.h"

#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using StudioLogoTest = EngineTest;

TEST_F(StudioLogoTest, TheSplashShowsTheStudioMarkOnItsOwnColourWithoutThePublisherLine) {
    Object& splash = Spawn(R"({ "extends": "start-up/splash_screen" })");
    Frames(1);
    const Transform* mark = splash.GetTransform().FindChild("Logo");
    ASSERT_TRUE(mark);
    const Sprite& sprite = mark->GetObject().Require<Image>().GetSprite();
    EXPECT_EQ(sprite.Address(), QuillmorStudioLogoHelper::StudioLogoResourcePath);
    EXPECT_TRUE(sprite.Exists());
    EXPECT_EQ(RectTransform::Of(*mark).AnchoredPosition().y, QuillmorStudioLogoHelper::AnchoredYCustomLogo);
    EXPECT_TRUE(splash.ActiveSelf());
    const Transform* back = splash.GetTransform().FindChild("Back");
    ASSERT_TRUE(back);
    const LogoEditorSettingsModel settings = QuillmorStudioLogoHelper::ReadSettings();
    EXPECT_FALSE(settings.isVantorLogoEnabled);
    EXPECT_EQ(back->GetObject().Require<Image>().GetColor(), settings.backgroundColor.ToColor());
    // Without this check, settings left at the default background would pass the comparison above,
    // since both sides would then be the same colour.
    EXPECT_NE(back->GetObject().Require<Image>().GetColor(), QuillmorBrandingDefaults::VantorBackgroundColor.ToColor());
    const Transform* publisher = splash.GetTransform().FindChild("Publisher");
    ASSERT_TRUE(publisher);
    EXPECT_FALSE(publisher->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace zarv
