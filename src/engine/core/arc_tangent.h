#pragma once

#include <bit>
#include <cstdint>

/// The arctangent in single precision, worked out by the game rather than by the C library: every build turns its
/// creatures through the same angles to the last bit, whatever maths library the phone has, and the agents' turning,
/// which asks for two of them for each agent in each step, has it inlined. Desktop Linux's library gives the same
/// values, by the same method: the argument is folded into one of five ranges, about 0, 0.5, 1, 1.5 and infinity, and
/// an odd series of degree 23 is summed there in two halves, one of the even terms and one of the odd.
///
/// The method and its constants come from fdlibm:
///   Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
///   Developed at SunPro, a Sun Microsystems, Inc. business.
///   Permission to use, copy, modify, and distribute this software is freely granted, provided that this notice is
///   preserved.
namespace zarv {

namespace detail {

/// The arctangents of the centres 0.5, 1, 1.5 and infinity, each split in two so that their sum has more bits than one
/// float holds.
inline constexpr float kArcTangentHigh[] = {0x1.dac670p-2f, 0x1.921fb4p-1f, 0x1.f730bcp-1f, 0x1.921fb4p+0f};
inline constexpr float kArcTangentLow[] = {0x1.586ed2p-28f, 0x1.4442d0p-25f, 0x1.281f68p-25f, 0x1.4442d0p-24f};
/// The series in z = x², as sums in w = z²: the terms of z¹, z³ ... z¹¹, then those of z², z⁴ ... z¹⁰.
inline constexpr float kOddTerms[] = {0x1.555556p-2f, 0x1.24924ap-3f, 0x1.745cdcp-4f,
                                      0x1.10d66ap-4f, 0x1.97b4b2p-5f, 0x1.0ad3aep-6f};
inline constexpr float kEvenTerms[] = {-0x1.99999ap-3f, -0x1.c71c70p-4f, -0x1.3b0f2ap-4f, -0x1.dde2d6p-5f,
                                       -0x1.2b4442p-5f};
/// Past 2^25 the arctangent is π/2 to the float.
inline constexpr std::uint32_t kBeyondSeries = 0x4c000000;
/// Below 2^-29 it is the argument itself.
inline constexpr std::uint32_t kBelowSeries = 0x31000000;
inline constexpr std::uint32_t kInfinity = 0x7f800000;
inline constexpr std::uint32_t kMagnitude = 0x7fffffff;
inline constexpr std::uint32_t kSign = 0x80000000;

inline float AtanOfPositive(float x, std::uint32_t bits) {
    // The range's centre, by where |x| lies: below 0.4375, the series alone; then below 0.6875, 1.1875, 2.4375.
    int centre;
    if (bits < 0x3ee00000) {
        centre = -1;
    } else if (bits < 0x3f300000) {
        centre = 0;
        x = (2.0f * x - 1.0f) / (2.0f + x);
    } else if (bits < 0x3f980000) {
        centre = 1;
        x = (x - 1.0f) / (x + 1.0f);
    } else if (bits < 0x401c0000) {
        centre = 2;
        x = (x - 1.5f) / (1.0f + 1.5f * x);
    } else {
        centre = 3;
        x = -1.0f / x;
    }
    const float z = x * x;
    const float w = z * z;
    const float odd =
        z * (kOddTerms[0] +
             w * (kOddTerms[1] + w * (kOddTerms[2] + w * (kOddTerms[3] + w * (kOddTerms[4] + w * kOddTerms[5])))));
    const float even =
        w * (kEvenTerms[0] + w * (kEvenTerms[1] + w * (kEvenTerms[2] + w * (kEvenTerms[3] + w * kEvenTerms[4]))));
    if (centre < 0) return x - x * (odd + even);
    return kArcTangentHigh[centre] - ((x * (odd + even) - kArcTangentLow[centre]) - x);
}

}  // namespace detail

/// In radians, in [-π/2, π/2].
inline float Atan(float x) {
    using namespace detail;
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(x);
    const std::uint32_t magnitude = bits & kMagnitude;
    if (magnitude >= kBeyondSeries) {
        if (magnitude > kInfinity) return x + x;
        const float quarterTurn = kArcTangentHigh[3] + kArcTangentLow[3];
        return (bits & kSign) != 0 ? -kArcTangentHigh[3] - kArcTangentLow[3] : quarterTurn;
    }
    if (magnitude < kBelowSeries) return x;
    const float positive = AtanOfPositive(std::bit_cast<float>(magnitude), magnitude);
    return (bits & kSign) != 0 ? -positive : positive;
}

/// The angle of (x, y) from the x axis, in radians, in [-π, π]; as the C library's atan2f, with its signed zeros,
/// infinities and NaNs.
inline float Atan2(float y, float x) {
    using namespace detail;
    constexpr float kHalfTurn = 0x1.921fb6p+1f;
    constexpr float kHalfTurnLow = -0x1.777a5cp-24f;  // π less kHalfTurn
    constexpr float kQuarterTurn = 0x1.921fb6p+0f;
    constexpr float kEighthTurn = 0x1.921fb6p-1f;
    const std::uint32_t xBits = std::bit_cast<std::uint32_t>(x);
    const std::uint32_t yBits = std::bit_cast<std::uint32_t>(y);
    const std::uint32_t xMagnitude = xBits & kMagnitude;
    const std::uint32_t yMagnitude = yBits & kMagnitude;
    if (xMagnitude > kInfinity || yMagnitude > kInfinity) return x + y;
    if (xBits == 0x3f800000) return Atan(y);
    const bool yNegative = (yBits & kSign) != 0;
    const bool xNegative = (xBits & kSign) != 0;
    if (yMagnitude == 0) {
        if (!xNegative) return y;
        return yNegative ? -kHalfTurn : kHalfTurn;
    }
    if (xMagnitude == 0 || (yMagnitude == kInfinity && xMagnitude != kInfinity)) {
        return yNegative ? -kQuarterTurn : kQuarterTurn;
    }
    if (xMagnitude == kInfinity) {
        if (yMagnitude == kInfinity) {
            if (xNegative) return yNegative ? -3.0f * kEighthTurn : 3.0f * kEighthTurn;
            return yNegative ? -kEighthTurn : kEighthTurn;
        }
        if (xNegative) return yNegative ? -kHalfTurn : kHalfTurn;
        return yNegative ? -0.0f : 0.0f;
    }
    // Exponents more than 60 apart: the angle is a right angle, or a straight one, to the float.
    const std::int32_t exponentGap = static_cast<std::int32_t>(yMagnitude - xMagnitude) >> 23;
    float angle;
    if (exponentGap > 60) {
        angle = kQuarterTurn + 0.5f * kHalfTurnLow;
    } else if (xNegative && exponentGap < -60) {
        angle = 0.0f;
    } else {
        const float ratio = std::bit_cast<float>(std::bit_cast<std::uint32_t>(y / x) & kMagnitude);
        angle = Atan(ratio);
    }
    if (!xNegative) return yNegative ? std::bit_cast<float>(std::bit_cast<std::uint32_t>(angle) ^ kSign) : angle;
    if (!yNegative) return kHalfTurn - (angle - kHalfTurnLow);
    return (angle - kHalfTurnLow) - kHalfTurn;
}

}  // namespace zarv
