#include "engine/ui/viewport_projection.h"

#include <gtest/gtest.h>

#include <bit>

namespace zarv {
namespace {

std::array<std::uint32_t, 3> Bits(Vec3 point) {
    return {std::bit_cast<std::uint32_t>(point.x), std::bit_cast<std::uint32_t>(point.y),
            std::bit_cast<std::uint32_t>(point.z)};
}

// Labels are placed by the kept projection and drawn by the view's own: a bit apart would move them.
TEST(UiViewportProjectionTest, GivesTheViewsOwnPointsToTheBit) {
    View above;
    above.position = {0, 20, 0};
    above.rotation = FromEuler({90, 0, 0});
    View slanted;
    slanted.position = {53.07f, 17.3f, 9.6f};
    slanted.rotation = FromEuler({57.5f, -12.25f, 3});
    slanted.lens.fieldOfView = 41.3f;
    slanted.lens.lensShift = {0.031f, -0.12f};
    slanted.aspect = 960.f / 540;

    const std::vector<Vec3> points{{0, 0, 0},       {2, 0, 5},         {-7.3f, 1.1f, 31.9f}, {53.07f, 0, 31.1f},
                                   {1e-3f, 19, -4}, {120, -3, -88.5f}, {53.07f, 17.3f, 9.6f}};
    for (const View& view : {above, slanted}) {
        const ViewportProjection projection(view);
        for (const Vec3& point : points) {
            EXPECT_EQ(Bits(projection.ToViewport(point)), Bits(view.WorldToViewport(point)))
                << point.x << ", " << point.y << ", " << point.z;
        }
    }
    EXPECT_EQ(ViewportProjection(slanted).ToViewport(slanted.position), Vec3(0)) << "at the eye itself";
}

}  // namespace
}  // namespace zarv
