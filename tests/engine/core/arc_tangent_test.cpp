#include "engine/core/arc_tangent.h"

#include <bit>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace zarv {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kPiFloat = 0x1.921fb6p+1f;

std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

/// How many floats lie between two finite values of the same sign.
std::uint32_t UlpsApart(float first, float second) {
    const std::uint32_t a = Bits(first) & 0x7fffffff;
    const std::uint32_t b = Bits(second) & 0x7fffffff;
    return a > b ? a - b : b - a;
}

// Agents turn by these angles every step and a run is replayed from its seed and touches, so the values are pinned to
// the bit: a change of an operation's order anywhere in the sum shows here, in the range where it happens. The rows
// with x = 1 sit on either side of each edge between the argument's ranges.
TEST(ArcTangent, GivesTheSameBitsAsEverOnEachSideOfEveryRange) {
    struct Case {
        float y, x, angle;
    };
    const Case cases[] = {
        {0x1.333334p-2f, 0x1.b33334p+0f, 0x1.65ba8ap-3f},
        {-0x1.333334p-2f, 0x1.b33334p+0f, -0x1.65ba8ap-3f},
        {0x1.333334p-2f, -0x1.b33334p+0f, 0x1.7bc40cp+1f},
        {-0x1.333334p-2f, -0x1.b33334p+0f, -0x1.7bc40cp+1f},
        {0x1.bffffep-2f, 1, 0x1.a64eeap-2f},
        {0x1.cp-2f, 1, 0x1.a64eecp-2f},
        {0x1.5ffffep-1f, 1, 0x1.345fp-1f},
        {0x1.6p-1f, 1, 0x1.345f02p-1f},
        {0x1.2ffffep+0f, 1, 0x1.bde70cp-1f},
        {0x1.3p+0f, 1, 0x1.bde70ep-1f},
        {0x1.37fffep+1f, 1, 0x1.2e7572p+0f},
        {0x1.38p+1f, 1, 0x1.2e7572p+0f},
        {0x1.f78a4p+24f, 1, 0x1.921fb4p+0f},
        {-0x1.f78a4p+24f, 1, -0x1.921fb4p+0f},
        {0x1.12e0bep-30f, 1, 0x1.12e0bep-30f},
        {0x1.4p+1f, 0x1.ccccccp-1f, 0x1.39a96p+0f},
        {-0x1.dp+2f, -0x1p-5f, -0x1.933a3p+0f},
        {0x1.79ca1p-67f, -0x1.043562p+68f, 0x1.921fb6p+1f},
        {0x1.5af1d8p+66f, 0x1.79ca1p-67f, 0x1.921fb6p+0f},
        {0x1.6a09e6p-1f, 0x1.6a09e6p-1f, 0x1.921fb6p-1f},
        {1, -1, 0x1.2d97c8p+1f},
        {-0x1.fffffcp-1f, -0x1.000002p+0f, -0x1.2d97c8p+1f},
        {0x1.edd2f2p+6f, -0x1.472916p+9f, 0x1.7a40f2p+1f},
        {0x1.b38fb8p-127f, 0x1.b38fb8p-127f, 0x1.921fb6p-1f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bits(Atan2(c.y, c.x)), Bits(c.angle)) << std::hexfloat << c.y << ", " << c.x;
    }
}

// A turn is the difference of two of these, so an error of more than a float's last place would show as a jitter.
TEST(ArcTangent, IsWithinOneLastPlaceOfTheTrueAngleAllRoundTheCircleAndAtEveryScale) {
    constexpr int kDirections = 7919;
    for (const double scale : {1e-30, 1e-6, 0.37, 1.0, 3.0, 1e5, 1e30}) {
        for (int step = 0; step < kDirections; ++step) {
            const double turn = 2 * M_PI * step / kDirections - M_PI;
            const float y = static_cast<float>(scale * std::sin(turn));
            const float x = static_cast<float>(scale * std::cos(turn));
            const float truth = static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
            const float angle = Atan2(y, x);
            ASSERT_EQ(std::signbit(angle), std::signbit(truth)) << std::hexfloat << y << ", " << x;
            ASSERT_LE(UlpsApart(angle, truth), 1u) << std::hexfloat << y << ", " << x << ": " << angle << ", " << truth;
        }
    }
    for (float x = 0x1p-40f; x < 0x1p40f; x *= 1.0013f) {
        ASSERT_LE(UlpsApart(Atan(x), static_cast<float>(std::atan(static_cast<double>(x)))), 1u) << std::hexfloat << x;
        ASSERT_EQ(Bits(Atan(-x)), Bits(-Atan(x))) << std::hexfloat << x;
    }
}

// What a direction of no length, or of endless length, faces: the signs of zero pick the half of the circle.
TEST(ArcTangent, FollowsTheSignedZerosInfinitiesAndNaNsOfTheCLibrary) {
    struct Case {
        float y, x, angle;
    };
    const float quarter = 0x1.921fb6p+0f;
    const float eighth = 0x1.921fb6p-1f;
    const Case cases[] = {
        {0.0f, 1, 0.0f},
        {-0.0f, 1, -0.0f},
        {0.0f, -1, kPiFloat},
        {-0.0f, -1, -kPiFloat},
        {0.0f, 0.0f, 0.0f},
        {-0.0f, 0.0f, -0.0f},
        {0.0f, -0.0f, kPiFloat},
        {-0.0f, -0.0f, -kPiFloat},
        {1, 0.0f, quarter},
        {-1, -0.0f, -quarter},
        {kInfinity, 5, quarter},
        {-kInfinity, -5, -quarter},
        {kInfinity, kInfinity, eighth},
        {-kInfinity, kInfinity, -eighth},
        {kInfinity, -kInfinity, 3 * eighth},
        {-kInfinity, -kInfinity, -3 * eighth},
        {1, kInfinity, 0.0f},
        {-1, kInfinity, -0.0f},
        {1, -kInfinity, kPiFloat},
        {-1, -kInfinity, -kPiFloat},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bits(Atan2(c.y, c.x)), Bits(c.angle)) << c.y << ", " << c.x;
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(std::isnan(Atan2(nan, 1)));
    EXPECT_TRUE(std::isnan(Atan2(1, nan)));
    EXPECT_TRUE(std::isnan(Atan(nan)));
    EXPECT_EQ(Bits(Atan(kInfinity)), Bits(quarter));
    EXPECT_EQ(Bits(Atan(-kInfinity)), Bits(-quarter));
    EXPECT_EQ(Bits(Atan(-0.0f)), Bits(-0.0f));
}

}  // namespace
}  // namespace zarv
