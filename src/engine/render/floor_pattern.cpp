/*
 * Paints a square of four patterns that repeats without a seam. Each pixel's channels are worked
 * out independently from its position: a cell-based net or the given sprite, a ripple slope, and
 * two noise waves. Everything generated here has a whole number of periods across the tile, which
 * is what makes opposite edges meet.
 */
#include "engine/render/floor_pattern.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/noise.hpp>

#include "engine/render/packed_color.h"
#include "engine/render/scatter_hash.h"

namespace zarv {
namespace {

constexpr int kCellsAcross = 6;
/// In cells: how softly the net's corners are rounded, and how far a thread's glow reaches.
constexpr float kCornerSoftness = 11;
constexpr float kThreadWidth = 0.2f;
/// Whole waves across the tile, so that it joins up.
constexpr Vec2 kRippleWaves{4, 13};

float Noise(Vec2 uv, float cells, float variant) {
    // The noise repeats after `cells`, so only whole numbers of cells tile. The variant shifts the
    // sample point to give a different wave.
    return glm::perlin(uv * cells + Vec2(variant, 2 * variant), Vec2(cells));
}

/// Bright where two cells are nearly as close as each other.
float CausticNet(Vec2 uv) {
    const Vec2 point = uv * float{kCellsAcross} + 0.3f * Vec2(Noise(uv, 6, 1), Noise(uv, 6, 2));
    float nearest = kCellsAcross;
    float sum = 0;
    for (int y = -2; y <= 2; ++y) {
        for (int x = -2; x <= 2; ++x) {
            const glm::ivec2 cell = glm::ivec2(glm::floor(point)) + glm::ivec2(x, y);
            // The remainder of a negative number is negative, so two tiles are added first: cell
            // -3 becomes 9, then 3. Opposite edges thus hash the same cell, while the seed keeps
            // its unwrapped position.
            const glm::ivec2 wrapped = (cell + 2 * kCellsAcross) % kCellsAcross;
            const Vec2 seed = Vec2(cell) + 0.1f + 0.8f * Vec2(ScatterHash(wrapped.x, wrapped.y));
            const float distance = glm::distance(point, seed);
            nearest = std::min(nearest, distance);
            sum += std::exp(-kCornerSoftness * distance);
        }
    }
    // The nearest seed adds exactly 1, which is taken off again. A second seed just as near leaves
    // 1, and one 0.1 further away leaves about 0.33, so the value peaks along the borders between
    // cells.
    const float rivals = sum * std::exp(kCornerSoftness * nearest) - 1;
    return glm::smoothstep(kThreadWidth, 1.15f, rivals);
}

float RippleSlope(Vec2 uv) {
    const float angle =
        glm::two_pi<float>() * (glm::dot(uv, kRippleWaves) + 1.1f * Noise(uv, 3, 1) + 0.3f * Noise(uv, 7, 3));
    const float strength = glm::clamp(0.65f + Noise(uv, 4, 2), 0.1f, 1.0f);
    // The second harmonic makes the two sides of a ripple unequal. The factors keep the result
    // between 0 and 1.
    return 0.5f + 0.4f * strength * (std::sin(angle) + 0.3f * std::sin(2 * angle));
}

}  // namespace

Bitmap MakeFloorPattern(int size, const Sprite& caustics) {
    const Bitmap custom = caustics ? caustics.Rasterize({size, size}) : Bitmap();
    Bitmap pattern(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vec2 uv = Vec2(x, y) / static_cast<float>(size);
            // Green stands for the sprite's brightness. Scaling the index by the bitmap's own size
            // means it need not match `size`.
            const float net = custom.pixels.empty()
                                  ? CausticNet(uv)
                                  : custom.At(x * custom.width / size, y * custom.height / size).g / 255.0f;
            // The two waves are centred on 0.5, which the caustics shader subtracts to get a
            // wobble in both directions.
            pattern.At(x, y) =
                PackUnit({net, RippleSlope(uv), 0.5f + 0.7f * Noise(uv, 3, 0), 0.5f + 0.7f * Noise(uv, 3, 2)});
        }
    }
    return pattern;
}

}  // namespace zarv
