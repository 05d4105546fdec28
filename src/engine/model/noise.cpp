/*
 * Hashes the corners of a unit grid into heights and blends the four around a point, so the same
 * point and seed give the same height with no stored table.
 */
#include "engine/model/noise.h"

#include <cmath>

namespace zarv {
namespace {

constexpr std::uint32_t kGoldenStep = 0x9E3779B9u;

std::uint32_t Scramble(std::uint32_t value) {
    value = (value ^ (value >> 16)) * 0x7FEB352Du;
    value = (value ^ (value >> 15)) * 0x846CA68Bu;
    return value ^ (value >> 16);
}

float ToUnit(std::uint32_t value) {
    constexpr int kFloatDigits = 24;
    // Keeps 24 bits, as many as a float holds exactly, so the result never rounds up to 1.
    return static_cast<float>(value >> (32 - kFloatDigits)) / (1 << kFloatDigits);
}

float HeightAt(glm::ivec2 cell, std::uint32_t seed) {
    const auto column = static_cast<std::uint32_t>(cell.x);
    const auto row = static_cast<std::uint32_t>(cell.y);
    return ToUnit(Scramble(column + Scramble(row + Scramble(seed + kGoldenStep)))) * 2 - 1;
}

}  // namespace

float Noise(Vec2 point, std::uint32_t seed) {
    // Floor, not truncation, keeps cells even across zero: -0.25 falls in cell -1 with 0.75 as its
    // share.
    const glm::ivec2 cell(glm::floor(point));
    const Vec2 blend = glm::smoothstep(Vec2(0), Vec2(1), point - Vec2(cell));
    const auto row = [&](int offset) {
        return std::lerp(HeightAt(cell + glm::ivec2(0, offset), seed), HeightAt(cell + glm::ivec2(1, offset), seed),
                         blend.x);
    };
    return std::lerp(row(0), row(1), blend.y);
}

}  // namespace zarv
