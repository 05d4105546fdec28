/*
 * Checks `LevelPolygon::Surrounds` against a plain edge-by-edge reference that reads the corners
 * from Detour. The test builds a small mesh, picks polygons by locating random points, and asks
 * both about points on, around and at the corners of each one found. Counters at the end make sure
 * that the sample held inside points, triangles and hexagons.
 */
#include "engine/navigation/level_polygon.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <random>
#include <set>

#include "support/engine_test.h"

namespace zarv {
namespace {

class LevelPolygonTest : public EngineTest {};

/// Whether the point lies inside the polygon's corners, one edge at a time as Detour holds them.
bool InsideCorners(const NavigationMesh& mesh, PolygonId id, Vec2 point) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    mesh.Query().getAttachedNavMesh()->getTileAndPolyByRef(id, &tile, &polygon);
    const auto corner = [&](int index) {
        // Detour keeps three floats to a vertex, so vertex 4 starts at float 12; the middle one,
        // the height, is dropped.
        const float* vertex = &tile->verts[std::ptrdiff_t{3} * polygon->verts[index]];
        return Vec2(vertex[0], vertex[2]);
    };
    // Starting `from` at the last corner takes in the closing edge: four corners give 3-0, 0-1,
    // 1-2 and 2-3.
    for (int from = polygon->vertCount - 1, to = 0; to < polygon->vertCount; from = to++) {
        const Vec2 edge = corner(to) - corner(from);
        const Vec2 toPoint = point - corner(from);
        // The inside lies on one side of each edge: for an edge (2, 0), a point at (1, -1) from
        // its start gives 0 <= -2 and stays in, while (1, 1) gives 0 <= 2 and is out. Equality
        // rejects too, so points on an edge or a corner count as outside.
        if (edge.y * toPoint.x <= edge.x * toPoint.y) return false;
    }
    return true;
}

TEST_F(LevelPolygonTest, TellsThePointsInsideAsEachEdgeDoesForEveryNumberOfCorners) {
    // Level ground cut by a round rock and a slanted wall, so that its polygons have from three corners to six.
    NavigationMesh mesh;
    mesh.Rebuild(std::vector<Footprint>{{.points = {{0, 0}}, .radius = 14, .height = 0},
                                        {.points = {{-3, 4}}, .radius = 2, .blocks = true},
                                        {.points = {{2, -9}, {9, -2}}, .radius = 0.5f, .blocks = true}},
                 0.5f);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-14, 14);
    std::uniform_real_distribution<float> near(-1, 1);
    std::set<PolygonId> polygons;
    std::set<int> cornerCounts;
    int inside = 0;
    for (int sample = 0; sample < 400; ++sample) {
        const std::optional<MeshPoint> ground = mesh.Locate({across(random), 0, across(random)});
        // `insert` reports false for a polygon already seen, so each is probed once.
        if (!ground || !polygons.insert(ground->polygon).second) continue;
        const LevelPolygon polygon(mesh, ground->polygon);
        const dtMeshTile* tile = nullptr;
        const dtPoly* detourPolygon = nullptr;
        mesh.Query().getAttachedNavMesh()->getTileAndPolyByRef(ground->polygon, &tile, &detourPolygon);
        cornerCounts.insert(detourPolygon->vertCount);
        // Points on it, around it and on its very corners.
        std::vector<Vec2> points;
        for (int point = 0; point < 200; ++point)
            points.emplace_back(ground->position.x + near(random) * 4, ground->position.z + near(random) * 4);
        for (int corner = 0; corner < detourPolygon->vertCount; ++corner) {
            const float* vertex = &tile->verts[std::ptrdiff_t{3} * detourPolygon->verts[corner]];
            points.emplace_back(vertex[0], vertex[2]);
        }
        for (const Vec2& point : points) {
            const bool expected = InsideCorners(mesh, ground->polygon, point);
            inside += expected ? 1 : 0;
            // The height of 3 is off the ground at 0, so the answer must not depend on it.
            ASSERT_EQ(polygon.Surrounds({point.x, 3, point.y}), expected)
                << "at " << point.x << ", " << point.y << " with " << int{detourPolygon->vertCount} << " corners";
        }
    }
    EXPECT_GT(inside, 0);
    EXPECT_TRUE(cornerCounts.contains(3) && cornerCounts.contains(6)) << cornerCounts.size() << " corner counts";
    // Nothing is inside a polygon that is not in the mesh.
    EXPECT_FALSE(LevelPolygon().Surrounds({0, 0, 0}));
}

}  // namespace
}  // namespace zarv
