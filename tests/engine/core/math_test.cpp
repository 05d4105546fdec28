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

// Clips, tweens and idle props turn by every angle, not only round ones; each axis alone shows a wrong sine or cosine.
TEST(Math, FromEulerIsTheThreeTurnsToTheBitOverAWideSweepOfAngles) {
    constexpr int kSteps = 20000;
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = -1440.f + 2880.f * static_cast<float>(step) / kSteps + 1e-3f * static_cast<float>(step % 7);
        for (const Vec3& degrees :
             {Vec3(angle, 0, 0), Vec3(0, angle, 0), Vec3(0, 0, angle), Vec3(angle, -angle, 0.3f * angle)}) {
            const Vec3 radians = glm::radians(degrees);
            const Quat expected = glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
                                  glm::angleAxis(radians.z, kForward);
            ASSERT_EQ(Bits(FromEuler(degrees)), Bits(expected)) << degrees.x << " " << degrees.y << " " << degrees.z;
        }
    }
}

}  // namespace
}  // namespace zarv
