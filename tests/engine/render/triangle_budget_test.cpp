/*
 * Fills a render queue with copies of one mesh and checks what is left to draw once the frame has
 * ended: near copies in full detail, far ones as coarser meshes, the sum within
 * kMeshTriangleBudget. Gather refills the same frame on each call, so a figure wanted from one
 * gathering is saved before the next. A second test measures the coarser meshes themselves.
 */
#include "engine/render/triangle_budget.h"

#include <glm/gtx/transform.hpp>

#include "engine/model/recipe.h"
#include "engine/render/detail_levels.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

class TriangleBudget : public EngineTest {
protected:
    /// A frame that looks along a row of copies of the mesh, the first close by and the last far off.
    void Gather(const std::shared_ptr<const Mesh>& mesh, int copies, glm::ivec2 screen = {540, 960}) {
        frame.Begin({}, screen);
        // Copies stand from 2 up to just short of 57 ahead: with 10 of them the last is at 2 + 55
        // * 9 / 10 = 51.5.
        for (int copy = 0; copy < copies; ++copy)
            frame.AddMesh({.mesh = mesh, .localToWorld = glm::translate(kForward * (2.f + 55.f * copy / copies))});
        frame.End();
    }

    int Triangles() const {
        int triangles = 0;
        for (const RenderQueue::MeshItem& item : frame.Meshes()) triangles += item.mesh->TriangleCount();
        return triangles;
    }

    RenderQueue frame;
};

TEST_F(TriangleBudget, DetailTooFineToSeeIsLeftOutAndACrowdedFrameGetsCoarserInTheDistance) {
    const std::shared_ptr<const Mesh> fish = Recipe::Load("creatures/clownfish").WholeMesh();
    // Rounded down, so this many copies fit in full detail, and any coarsening of them comes from
    // their size on screen, not from the budget.
    const int copiesThatFit = kMeshTriangleBudget / fish->TriangleCount();

    // The far copies are a few pixels across, on a small screen fewer than on a large one.
    Gather(fish, copiesThatFit);
    EXPECT_EQ(frame.Meshes().front().mesh, fish);
    const int farOnTheSmall = frame.Meshes().back().mesh->TriangleCount();
    EXPECT_LT(farOnTheSmall, fish->TriangleCount());
    Gather(fish, copiesThatFit, {1080, 1920});
    EXPECT_EQ(frame.Meshes().front().mesh, fish);
    EXPECT_GT(frame.Meshes().back().mesh->TriangleCount(), farOnTheSmall);

    Gather(fish, 2 * copiesThatFit);
    EXPECT_LE(Triangles(), kMeshTriangleBudget);
    EXPECT_GT(Triangles(), kMeshTriangleBudget * 0.9);
    // The budget is met by coarser meshes, not by dropping copies.
    EXPECT_EQ(std::ssize(frame.Meshes()), 2 * copiesThatFit);
    EXPECT_EQ(frame.Meshes().front().mesh, fish);
    EXPECT_LT(frame.Meshes().back().mesh->TriangleCount(), fish->TriangleCount() / 2);
}

TEST_F(TriangleBudget, ACoarserModelKeepsItsSize) {
    for (const char* model : {"creatures/clownfish", "scenery/kelp", "scenery/reef_a"}) {
        const std::shared_ptr<const Mesh> mesh = Recipe::Load(model).WholeMesh();
        // Copied so that computing the bounds anew changes nothing in the mesh that the levels
        // hold.
        Mesh coarser = *DetailLevels::Of(mesh).MeshAt(DetailLevels::LevelWithin(0.04f));
        coarser.ComputeBounds();
        EXPECT_LT(coarser.TriangleCount(), mesh->TriangleCount()) << model;
        EXPECT_LT(glm::distance(coarser.extents, mesh->extents), 0.1f * mesh->bounds.radius) << model;
    }
}

}  // namespace
}  // namespace zarv
