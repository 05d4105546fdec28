#include "engine/navigation/lengths.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace zarv {
namespace {

/// The bounds that the agents and their routes tell lengths against, and a few others.
constexpr std::array kBounds{0.f, 1e-3f, 0.05f, 0.75f, 1.f, 3.5f, 12.f};

/// Vectors in several directions whose lengths are the floats next to the bound, and some further off.
std::vector<Vec3> AroundTheBound(float bound) {
    const std::array directions{Normalized(Vec3(1, 0, 0)), Normalized(Vec3(0.3f, 0, -0.7f)),
                                Normalized(Vec3(-2, 0.1f, 5)), Normalized(Vec3(1, 1, 1))};
    std::vector<Vec3> vectors{Vec3(0)};
    for (const Vec3& direction : directions) {
        float below = bound;
        float above = bound;
        for (int step = 0; step < 64; ++step) {
            vectors.push_back(direction * below);
            vectors.push_back(direction * above);
            below = std::nextafter(below, 0.f);
            above = std::nextafter(above, 1e9f);
        }
        for (const float share : {0.5f, 0.99f, 0.99999f, 1.00001f, 1.01f, 2.f})
            vectors.push_back(direction * bound * share);
    }
    return vectors;
}

TEST(LengthsTest, TellALengthAgainstABoundAsItsRootWouldToTheLastBit) {
    for (const float bound : kBounds) {
        for (const Vec3& vector : AroundTheBound(bound)) {
            const float length = glm::length(vector);
            EXPECT_EQ(LongerThan(vector, bound), length > bound) << bound << " against " << length;
            EXPECT_EQ(ShorterThan(vector, bound), length < bound) << bound << " against " << length;
            const float square = glm::dot(vector, vector);
            EXPECT_EQ(RootAtMost(bound, square), std::min(bound, std::sqrt(square))) << bound << " against " << length;
        }
    }
}

}  // namespace
}  // namespace zarv
