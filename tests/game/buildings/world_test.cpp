/*
 * Checks two effects on the scene's look: the fog blending between the colours of two levels, and
 * decoration that remote configuration can switch off.
 */
#include "engine/render/atmosphere.h"
#include "game/buildings/buildings_test.h"
#include "game/buildings/world/level_color_system.h"

namespace zarv {
namespace {

TEST_F(BuildingsTest, TheWaterBlendsToTheLevelOfTheLatestTransition) {
    Start();
    const Asset<ColorSetSo> looks = Asset<ColorSetSo>::Load("water_colors");
    const Color coral = looks->ForLevel(0).fogColor;
    const Color deep = looks->ForLevel(99).fogColor;
    // A reference, so each later read sees the fog as it is at that moment.
    const Color& fog = Atmosphere::Current().fogColor;
    LevelColorSystem& water = *FindInScenes<LevelColorSystem>();
    EXPECT_EQ(fog, coral);

    // The current level stays the first, as it does for most of the elevator's ride.
    water.DoWaterColorToLevel(2, 2.5f).Forget();
    Wait(1);
    EXPECT_TRUE(deep.g < fog.g && fog.g < coral.g);
    // At 2.1 seconds, before the 2.5 have run out, the fog is already within 0.001 of the deep
    // colour.
    Wait(1.1);
    EXPECT_NEAR(fog.g, deep.g, 1e-3);

    water.DoWaterColorToLevel(1, 2).Forget();
    Wait(0.5);
    water.DoWaterColorToLevel(2, 10).Forget();
    // A copy, unlike fog. Coral has the higher green, so a first blend still running towards level
    // 1 would lift the value above this one.
    const float interrupted = fog.g;
    Wait(1.5);
    EXPECT_LE(fog.g, interrupted);
}

TEST_F(BuildingsTest, DecorationIsOnUnlessRemoteConfigurationSwitchesItOff) {
    StartWith(R"({"extends": "buildings/environment"})");
    EXPECT_TRUE(The<Transform>("Environment").GetObject().ActiveSelf());

    overlay.Write("remote-config.json", R"({"environment_enabled": false})");
    Restart();
    EXPECT_FALSE(The<Transform>("Environment").GetObject().ActiveSelf());
}

}  // namespace
}  // namespace zarv
