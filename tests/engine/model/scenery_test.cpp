/*
 * Checks the scenery that is generated rather than modelled: scattered props, walls, floor chunks
 * and tentacle skins, and then a whole reef drawn offscreen. Placement is compared as lists of
 * positions in order, so a changed draw or a reordered prop shows up as a difference. The reef
 * test copies a fixture into the content folder, loads it as a scene and holds its frames to
 * limits on triangles and draw calls.
 */
#include <algorithm>

#include "engine/input/screen.h"
#include "engine/model/scatter_layer.h"
#include "engine/model/sea_floor.h"
#include "engine/model/tentacle_mesh.h"
#include "engine/scene/scene.h"
#include "platform/hosts/offscreen_renderer.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using Scenery = EngineTest;

std::vector<Vec2> Positions(const std::vector<Placement>& placements) {
    std::vector<Vec2> positions;
    for (const Placement& placement : placements) positions.push_back(placement.position);
    return positions;
}

TEST_F(Scenery, ARegionIsFilledBySeedAndAPathOnlyTakesAwayWhatStoodOnIt) {
    const ScatterLayer layer{
        .models = {"scenery/rock"}, .inside = {{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 60}, {0, 60}}, .spacing = 2};
    std::vector<Vec2> everything = Positions(layer.Place(RandomStream(1), {}));

    // The L-shaped region covers 60 * 20 + 20 * 40 = 2000, and a spacing of 2 gives each prop an
    // area of 4.
    EXPECT_EQ(everything.size(), 500);
    EXPECT_TRUE(std::ranges::none_of(everything, [](Vec2 point) { return point.x > 20 && point.y > 20; }));
    EXPECT_NE(Positions(layer.Place(RandomStream(2), {})), everything);

    const Strip clearings[] = {{{{10, -5}, {10, 70}}, 4}, {{{40, 10}}, 10}};
    std::erase_if(everything,
                  [](Vec2 point) { return std::abs(point.x - 10) < 2 || glm::distance(point, {40, 10}) < 5; });
    // A strip clears half its width to each side, and a strip of one point clears a disc.
    // Comparing the whole list shows that the props left over keep their places and order, so a
    // cleared prop must still use up its random draws.
    EXPECT_EQ(Positions(layer.Place(RandomStream(1), clearings)), everything);
}

TEST_F(Scenery, AWallRunsFromEndToEndWithoutAGap) {
    const ScatterLayer layer{.models = {"scenery/reef_a"}, .along = {{0, 0}, {10, 0}, {10, 7}}, .spacing = 3};
    const std::vector<Vec2> wall = Positions(layer.Place(RandomStream(1), {}));

    EXPECT_EQ(wall.front(), Vec2(0, 0));
    EXPECT_EQ(wall.back(), Vec2(10, 7));
    for (std::size_t index = 1; index < wall.size(); ++index) EXPECT_LE(glm::distance(wall[index - 1], wall[index]), 3);
}

TEST_F(Scenery, FloorChunksMeetWithoutASeam) {
    // The tint's centre is 5 from both axes and its radius is 12, so its colour reaches across
    // them into the neighbouring chunks.
    const SeaFloor& floor = *Spawn(R"({"components": {"SeaFloor": {
        "tints": [{"center": [5, 5], "radius": 12, "color": "#00FF00"}]}}})")
                                 .Find<SeaFloor>();
    const Mesh chunk = floor.BuildChunk({0, 0});
    for (const glm::ivec2& neighbour : {glm::ivec2(-1, 0), glm::ivec2(0, -1)}) {
        int shared = 0;
        for (const Vertex& theirs : floor.BuildChunk(neighbour).vertices) {
            // Positions are matched exactly, so both chunks must compute a shared vertex to the
            // same float.
            const auto ours = std::ranges::find(chunk.vertices, theirs.position, &Vertex::position);
            if (ours == chunk.vertices.end()) continue;
            ++shared;
            EXPECT_EQ(ours->color, theirs.color);
            EXPECT_EQ(ours->normal, theirs.normal);
        }
        // Without this count, chunks that share no vertex would pass unnoticed.
        EXPECT_GT(shared, 8);
    }
}

TEST_F(Scenery, ATentaclesSkinFollowsItsBonesHoweverTheyLie) {
    Object& tentacle = Spawn(R"({"components": {"TentacleMesh": {"bones": ["Root", "Middle", "Tip"]}},
        "children": [{"name": "Root"}, {"name": "Middle"}, {"name": "Tip"}]})");
    // The last tip puts all three bones on one point, where they give no direction, and the
    // normals must still have length 1.
    for (const Vec3& tip : {Vec3(0, 0, 4), Vec3(-9, 0, 0), Vec3(0, -4, 0), Vec3(0)}) {
        tentacle.GetTransform().FindChild("Middle")->SetPosition(tip / 2.0f);
        tentacle.GetTransform().FindChild("Tip")->SetPosition(tip);

        float nearestToTip = 100;
        for (const Vertex& vertex : tentacle.Find<TentacleMesh>()->Pose()) {
            // The length of this cross product is the vertex's distance from the line through the
            // origin and the tip.
            ASSERT_LT(glm::length(glm::cross(vertex.position, Normalized(tip))), 0.4f);
            ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-3);
            nearestToTip = std::min(nearestToTip, glm::distance(vertex.position, tip));
        }
        EXPECT_LT(nearestToTip, 0.1f);
    }
}

TEST_F(Scenery, ABusyReefIsDrawnWithinTheBudgetAndLeavesTheGamesLuckAlone) {
    const auto project = std::filesystem::canonical(Application::ShippedContentFolder()).parent_path();
    std::filesystem::copy(project / "tests/fixtures/reef", contentFolder.Path(),
                          std::filesystem::copy_options::recursive);
    const SceneLoad load = Scenes::Load("reef");
    ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));

    // Taken after loading, so the comparison at the end covers the frames and the drawing: neither
    // may draw from the game's shared random stream.
    const RandomStream luck = Random::State();
    OffscreenRenderer renderer;
    for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(1280, 720)}) {
        Screen::SetSize(size);
        Frames();
        const FrameStats frame = renderer.Draw();
        // The lower bound keeps an almost empty frame from passing as one within budget.
        EXPECT_GT(frame.triangles, 25'000);
        EXPECT_LE(frame.triangles, 60'000);
        EXPECT_LE(frame.drawCalls, 150);
    }
    EXPECT_EQ(Random::State(), luck);
}

}  // namespace
}  // namespace zarv
