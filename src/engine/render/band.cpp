/*
 * Turns a line of points into textured quads. RibAt makes a cross-section at each point, and
 * SubmitBand cuts the stretch between two neighbouring ribs wherever the texture starts a new
 * repeat. The running texture position is carried from stretch to stretch, so the pattern does not
 * restart at the points.
 */
#include "engine/render/band.h"

namespace zarv {
namespace {

constexpr float kShortestTile = 0.05f;

/// A cut across the band.
struct Rib {
    Vec3 center;
    Vec3 halfWidth;
    float alpha;

    QuadCorner Corner(float along, float across) const {
        return {center + halfWidth * (2 * across - 1), {along, across}, kWhite.WithAlpha(alpha)};
    }
};

Rib Between(const Rib& from, const Rib& to, float share) {
    return {Lerp(from.center, to.center, share), Lerp(from.halfWidth, to.halfWidth, share),
            Lerp(from.alpha, to.alpha, share)};
}

// The direction runs from the previous point to the next, so the stretches on both sides of a
// point share one rib and meet without a gap. At either end the point itself stands in for the
// missing neighbour.
Rib RibAt(std::span<const BandPoint> points, std::size_t index, Vec3 facing) {
    const Vec3 direction =
        points[std::min(index + 1, points.size() - 1)].position - points[index ? index - 1 : 0].position;
    const BandPoint& point = points[index];
    return {point.position, Normalized(glm::cross(direction, facing)) * point.width / 2.0f, point.alpha};
}

}  // namespace

void SubmitBand(RenderQueue& queue, std::span<const BandPoint> points, const Material& material, float tileLength,
                WorldLayer layer, int order) {
    if (points.size() < 2) return;
    const Vec3 facing = layer == WorldLayer::Ground ? kUp : -queue.GetView().Forward();
    const QuadStyle style{.color = material.color, .additive = material.additive};
    QuadList& quads = queue.WorldQuads(layer, order, points.front().position);

    float start = glm::fract(material.textureOffset.x);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Rib from = RibAt(points, i, facing);
        const Rib to = RibAt(points, i + 1, facing);
        // Two points in the same place give length 0 and no quads, which also avoids interpolating
        // over an empty range.
        const float length = glm::distance(from.center, to.center);
        // Counted in tiles: from 0.25, a stretch of 3 units with a tile length of 2 ends at 1.75,
        // which gives one quad for 0.25 to 1 and one for 1 to 1.75.
        const float end = start + length / std::max(tileLength, kShortestTile);
        // The atlas cannot wrap, so each repeat is a quad of its own.
        for (float tile = std::floor(start); tile < end && length > 0; ++tile) {
            const float low = std::max(tile, start);
            const float high = std::min(tile + 1, end);
            const Rib first = Between(from, to, InverseLerp(start, end, low));
            const Rib last = Between(from, to, InverseLerp(start, end, high));
            if (!queue.IsVisible({first.center, glm::distance(first.center, last.center) + points[i].width})) continue;
            const QuadCorner corners[] = {first.Corner(low - tile, 0), first.Corner(low - tile, 1),
                                          last.Corner(high - tile, 1), last.Corner(high - tile, 0)};
            quads.AddPolygon(corners, material.texture.Region(), style);
        }
        start = end;
    }
}

}  // namespace zarv
