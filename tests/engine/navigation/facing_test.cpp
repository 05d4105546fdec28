#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/navigation/navigation_agent.h"

namespace zarv {
namespace {

constexpr std::array kZeros{0.f, -0.f};

/// The rotations that agents are turned by, upright ones with either zero in their other axes, and any others.
std::vector<Quat> Rotations() {
    std::vector<Quat> rotations{Quat(0, 1, 0, 0), Quat(0, 0, 0, 1)};
    for (const float w : {1.f, -1.f, 0.f, -0.f, 0.6f})
        for (const float x : kZeros)
            for (const float y : {0.f, -0.f, 0.8f, -1.f})
                for (const float z : kZeros) rotations.emplace_back(w, x, y, z);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> angle(-20, 20);
    std::uniform_real_distribution<float> part(-1, 1);
    for (int draw = 0; draw < 4000; ++draw) {
        const float heading = angle(random);
        rotations.push_back(glm::angleAxis(heading, kUp));
        rotations.push_back(glm::angleAxis(heading, -kUp));
        // As the transform gives it back under a parent that is not turned at all.
        rotations.push_back(kNoRotation * glm::normalize(glm::conjugate(kNoRotation) * glm::angleAxis(heading, kUp)));
        rotations.push_back(glm::normalize(Quat(part(random), part(random), part(random), part(random))));
        for (const float x : kZeros)
            for (const float z : kZeros) rotations.emplace_back(part(random), x, part(random), z);
    }
    return rotations;
}

TEST(FacingTest, PointsAsTheRotatedForwardDoesToTheLastBit) {
    const auto bits = [](Vec3 vector) {
        return std::array{std::bit_cast<std::uint32_t>(vector.x), std::bit_cast<std::uint32_t>(vector.y),
                          std::bit_cast<std::uint32_t>(vector.z)};
    };
    for (const Quat& rotation : Rotations()) {
        ASSERT_EQ(bits(NavigationAgent::Facing(rotation)), bits(rotation * kForward))
            << rotation.w << " " << rotation.x << " " << rotation.y << " " << rotation.z;
    }
}

// An agent turns to a heading and a clamped turn of either sign, no more than a few turns around.
TEST(FacingTest, ATurnAboutUpIsTheLibrarysToTheLastBit) {
    const auto bits = [](Quat rotation) {
        return std::array{std::bit_cast<std::uint32_t>(rotation.w), std::bit_cast<std::uint32_t>(rotation.x),
                          std::bit_cast<std::uint32_t>(rotation.y), std::bit_cast<std::uint32_t>(rotation.z)};
    };
    constexpr std::uint32_t kStride = 97;
    const auto widest = std::bit_cast<std::uint32_t>(20.f);
    for (std::uint32_t pattern = 0; pattern <= widest; pattern += kStride) {
        for (const float angle : {std::bit_cast<float>(pattern), -std::bit_cast<float>(pattern)}) {
            ASSERT_EQ(bits(NavigationAgent::TurnAboutUp(angle)), bits(glm::angleAxis(angle, kUp))) << angle;
        }
    }
}

}  // namespace
}  // namespace zarv
