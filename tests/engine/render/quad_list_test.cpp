/*
 * Checks the geometry that QuadList builds and the way Atlas packs pictures, without drawing a
 * frame. Most cases add shapes to a fresh list and compare the summed area of its triangles with
 * the share of a 10 by 10 square they should cover. Texture coordinates, batch runs and page
 * placement are read back directly.
 */
#include "engine/render/quad_list.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using QuadListTest = EngineTest;

constexpr QuadRect kSquare{{0, 0}, {10, 10}};
constexpr AtlasRegion kRegion{0, {0, 0}, {1, 1}};

// Sums the triangles from the index list, three indices at a time. Overlapping triangles count
// twice, so overlap shows up as too large an area.
float Area(const QuadList& quads) {
    float area = 0;
    const auto corner = [&](std::size_t index) { return quads.Vertices()[quads.Indices()[index]].position; };
    for (std::size_t i = 0; i < quads.Indices().size(); i += 3) {
        area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
    }
    return area;
}

TEST_F(QuadListTest, AClipCutsThePictureWithTheShapeAndStaysWhereItWasSet) {
    QuadList quads;
    quads.SetClip(QuadRect{{0, 0}, {9, 100}});
    // The clip was set before this shift and must not move with it. The square lands on x = 5 to
    // 15 and is cut at 9, leaving 4 by 10 = 40; a clip that moved along would leave 90. The second
    // rectangle lies wholly outside and adds nothing.
    quads.SetTransform(glm::translate(Mat4(1), {5, 0, 0}));
    quads.AddRect(kSquare, kRegion, {});
    quads.AddRect({{50, 0}, {60, 10}}, kRegion, {});
    EXPECT_NEAR(Area(quads), 40, 0.01f);
    for (const auto& vertex : quads.Vertices()) EXPECT_NEAR(vertex.uv.x, (vertex.position.x - 5) / 10, 0.001f);
}

TEST_F(QuadListTest, SectorsTilesAndSlicesCoverExactlyTheirShare) {
    WriteContent("ui/frame.svg", R"(<svg width="64" height="64" data-border="16"></svg>)");
    const std::pair<std::function<void(QuadList&)>, float> cases[] = {
        {[](QuadList& quads) { quads.AddSector(kSquare, kRegion, 0, 0, {}); }, 0},
        {[](QuadList& quads) { quads.AddSector(kSquare, kRegion, 0, 270, {}); }, 75},
        {[](QuadList& quads) { quads.AddSector(kSquare, kRegion, -20, 160, {}); }, 50},
        {[](QuadList& quads) { quads.AddTiled(kSquare, kRegion, {3, 4}, {}); }, 100},
        {[](QuadList& quads) { quads.AddTiled(kSquare, kRegion, {0, 0}, {}); }, 100},
        {[](QuadList& quads) { quads.AddTiled({{0, 0}, {10, 0}}, kRegion, {3, 4}, {}); }, 0},
        // Borders wider than the rectangle must shrink, not overlap.
        {[](QuadList& quads) { quads.AddSliced(kSquare, Sprite("ui/frame"), 1, {}); }, 100},
    };
    // A 270 degree sector is three quarters of 100, and a half turn from any angle gives 50. Tiles
    // of 3 by 4 do not divide the square evenly, so the last ones must be cut, and a tile size of
    // zero must still fill it.
    for (const auto& [add, area] : cases) {
        QuadList quads;
        add(quads);
        EXPECT_NEAR(Area(quads), area, 0.01f);
    }
}

TEST_F(QuadListTest, OnlyAChangeOfShaderEndsABatch) {
    QuadList quads;
    for (const int page :
         {AtlasRegion::kAnyPage, 1, AtlasRegion::kAnyPage, 1, 0, AtlasRegion::kComputedDisc, AtlasRegion::kAnyPage}) {
        quads.AddRect(kSquare, {page}, {.additive = page == 1});
    }
    std::vector<std::pair<bool, int>> runs;
    // A rectangle takes 6 indices, so the division gives rectangles per run. The first five share
    // a run despite different pages and additive blending.
    for (const QuadList::Run& run : quads.Runs()) runs.emplace_back(run.computed, run.indexCount / 6);
    EXPECT_THAT(runs, testing::ElementsAre(std::pair(false, 5), std::pair(true, 1), std::pair(false, 1)));
}

TEST_F(QuadListTest, TheAtlasSpillsOntoNewPagesWithoutOverlap) {
    Atlas atlas;
    for (int i = 0; i < 150; ++i) atlas.Add(Bitmap(90 + i * 37 % 500, 30 + i * 53 % 400));
    const auto& entries = atlas.Entries();
    EXPECT_GT(entries.back().page, 0);
    const auto end = [](const Atlas::Entry& entry) {
        return entry.corner + glm::ivec2(entry.padded.width, entry.padded.height);
    };
    for (const Atlas::Entry& entry : entries) {
        EXPECT_LE(std::max(end(entry).x, end(entry).y), Atlas::kPageSize);
        // Keeps the first kWhiteSize pixels of the page's corner free of pictures.
        EXPECT_GE(std::max(entry.corner.x, entry.corner.y), Atlas::kWhiteSize);
        for (const Atlas::Entry& other : entries) {
            if (&other == &entry || other.page != entry.page) continue;
            // Two rectangles overlap when each starts before the other ends on both axes; the
            // strict comparison lets neighbours touch.
            EXPECT_FALSE(glm::all(glm::lessThan(entry.corner, end(other))) &&
                         glm::all(glm::lessThan(other.corner, end(entry))));
        }
    }
    EXPECT_ANY_THROW(atlas.Add(Bitmap(Atlas::kPageSize, 1)));
}

}  // namespace
}  // namespace zarv
