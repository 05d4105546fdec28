/*
 * Builds one crowded scene of reef, hero, arms, fish and interface, then holds a frame of it to
 * limits on draw calls and triangles. The same scene then serves for colour checks at chosen
 * pixels and for comparing captures, first with the clock standing still and then a second later.
 */
#include "engine/camera/camera.h"
#include "engine/input/screen.h"
#include "platform/hosts/offscreen_renderer.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using ReefTest = EngineTest;

constexpr int kMostDrawCalls = 150;
constexpr int kMostTriangles = 60000;

constexpr const char* kReef = R"({"children": [
  {"name": "Camera", "position": [0, 17, -9], "rotation": [62, 0, 0], "components": {"Camera": {}, "WaterRenderer": {}}},
  {"name": "Floor", "position": [0, -1.2, 0], "components": {
    "SeaFloor": {"size": [120, 120]},
    "Scatter": {"layers": [
      {"models": ["scenery/reef_a", "scenery/reef_b"], "along": [[-10, -12], [-9, 5], [-10, 18], [0, 24], [14, 20]], "spacing": 3.2},
      {"models": ["scenery/kelp", "scenery/coral_branch", "scenery/coral_fan_orange", "scenery/coral_brain_violet", "scenery/rock"],
       "center": [0, 0], "radius": 45, "spacing": 6.5, "cluster": 3, "clusterRadius": 1.5}]}}},
  {"name": "Hero", "model": "hero/body", "rotation": [0, 180, 0]},
  {"name": "Hud", "canvas": 0, "children": [
    {"name": "Offer", "extends": "ui/item_card", "rect": {"anchor": "bottom", "at": [0, 60], "size": [800, 190]},
     "with": {"icon": "portrait:creatures/crab", "title": "Crab", "detail": "Pinches back", "label": "Hunt"}}]}]})";

TEST_F(ReefTest, ABusyFrameOfPlayShowsTheSeaAndKeepsToTheBudget) {
    Screen::SetSize({540, 960});
    Spawn(kReef);
    for (int arm = 0; arm < 6; ++arm) {
        Spawn(fmt::format(R"({{"rotation": [0, {}, 0],
            "components": {{"TailAnimator": {{"boneCount": 10, "length": 3}}, "TentacleMesh": {{}}}}}})",
                          arm * 60));
    }
    const char* species[] = {"clownfish", "sardine", "koi", "turtle", "crab", "piranha"};
    for (int fish = 0; fish < 30; ++fish) {
        // Lays the fish out in rows of five: x runs from -5.2 to 5.2 and z, by integer division,
        // from 3 to 15. Fish 7 is a sardine at x = 0, z = 5.4, turned by 329 degrees.
        Spawn(fmt::format(R"({{"model": "creatures/{}", "position": [{}, 0, {}], "rotation": [0, {}, 0]}})",
                          species[fish % 6], fish % 5 * 2.6 - 5.2, fish / 5 * 2.4 + 3, fish * 47));
    }
    Seconds(0.5);

    OffscreenRenderer renderer;
    const FrameStats stats = renderer.Draw();
    EXPECT_LE(stats.drawCalls, kMostDrawCalls);
    EXPECT_LE(stats.triangles, kMostTriangles);

    const Bitmap before = renderer.Capture();
    const glm::ivec2 heroPixel(Camera::Main()->WorldToTouchPoint({0, 0.9f, 0.4f}));
    const glm::ivec4 hero = before.At(heroPixel.x, heroPixel.y);
    const glm::ivec4 distance = before.At(535, 5);
    EXPECT_GT(std::min(hero.r, hero.b), hero.g + 50) << "the hero is magenta";
    EXPECT_GT(distance.b, distance.r + 50) << "the distance is blue";

    // No time passes between the two captures, so they must match pixel for pixel; otherwise the
    // comparison after Seconds could not be put down to the clock.
    EXPECT_TRUE(renderer.Capture().pixels == before.pixels) << "drawing changes nothing";
    Seconds(1);
    const Bitmap after = renderer.Capture();
    int changed = 0;
    // Walks 140 pixels of one row and counts those whose blue shifts by more than 4, so slight
    // differences do not pass for movement. More than 15 must change.
    for (int x = 200; x < 340; ++x) changed += std::abs(before.At(x, 760).b - after.At(x, 760).b) > 4;
    EXPECT_GT(changed, 15) << "caustics move over the sand";
}

}  // namespace
}  // namespace zarv
