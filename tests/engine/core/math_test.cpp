#include "engine/core/math.h"

#include <bit>

#include <gtest/gtest.h>

namespace zarv {
namespace {

std::array<std::uint32_t, 4> Bits(Quat rotation) {
    return {std::bit_cast<std::uint32_t>(rotation.w), std::bit_cast<std::uint32_t>(rotation.x),
            std::bit_cast<std::uint32_t>(rotation.y), std::bit_cast<std::uint32_t>(rotation.z)};
}

// Poses are saved and compared to the bit, so a turn by no angle must keep even the sign of its zeros.
TEST(Math, FromEulerIsTheThreeTurnsToTheBitWithZeroAnglesOfEitherSign) {
    const Vec3 cases[] = {{0, 0, 0},     {-0.f, -0.f, -0.f}, {0, 90, 0},   {-0.f, 90, 0},     {0, -0.f, 45},
                          {30, 0, -0.f}, {-0.f, -120, -0.f}, {10, 20, 30}, {1e-30f, 0, -200}, {0, 180, -0.f}};
    for (const Vec3& degrees : cases) {
        const Vec3 radians = glm::radians(degrees);
        const Quat expected =
            glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
        EXPECT_EQ(Bits(FromEuler(degrees)), Bits(expected))
            << degrees.x << " " << degrees.y << " " << degrees.z << " (signs " << std::signbit(degrees.x)
            << std::signbit(degrees.y) << std::signbit(degrees.z) << ")";
    }
}

}  // namespace
}  // namespace zarv
