/*
 * Lays one coat of paint on a surface by changing the values stored in its corners. A band first
 * cuts the faces along its two edges, so that the colour can change there and not only at existing
 * corners; dots are added as small new discs; a fade or a full coat touches only the corners that
 * exist. `Measure` gives the position along the paint's axis to both the cutting and the covering,
 * and `Coat` does the mixing in every case.
 */
#include "engine/model/paint.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/intersect.hpp>
#include <glm/gtx/rotate_vector.hpp>

#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace zarv {
namespace {

float Measure(const Corner& corner, PaintAxis axis) {
    switch (axis) {
        case PaintAxis::X: return corner.position.x;
        case PaintAxis::Y: return corner.position.y;
        case PaintAxis::Z: return corner.position.z;
        case PaintAxis::Side: return std::abs(corner.position.x);
        case PaintAxis::Radius: return std::hypot(corner.position.x, corner.position.z);
        case PaintAxis::Along: return corner.along;
        case PaintAxis::Up: return corner.normal.y;
    }
    return 0;
}

// Mixes the coat in by `cover`, 0 to 1. What the paint leaves unset keeps the corner's value, and
// without a colour the shade works on the corner's own: shade 0.5 at cover 0.5 leaves 0.75 of it.
void Coat(Corner& corner, const Paint& paint, float cover) {
    const Vec3 base = paint.color ? ToVector(*paint.color) : corner.color;
    corner.color = glm::mix(corner.color, base * paint.shade, cover);
    corner.sway = std::lerp(corner.sway, paint.sway.value_or(corner.sway), cover);
    corner.glow = std::lerp(corner.glow, paint.glow.value_or(corner.glow), cover);
    corner.tint = std::lerp(corner.tint, paint.tint.value_or(corner.tint), cover);
}

/// Splits every face that crosses the level, so that a colour can change exactly there.
Surface CutAt(const Surface& surface, PaintAxis axis, float level) {
    // Corners this close to the level count as lying on it, which avoids slivers and cuts right
    // beside a corner.
    constexpr float kOnTheLine = 1e-4f;
    Surface cut;
    for (const Face& face : surface.faces) {
        // Clips the face once for each side of the level; `side` flips the sign so that the part
        // to keep has a positive depth.
        for (const float side : {1.0f, -1.0f}) {
            std::vector<Corner> kept;
            bool reachesThisSide = false;
            bool liesOnTheLine = true;
            for (int index = 0; index < 3; ++index) {
                const Corner& from = face.corners[index];
                const Corner& to = face.corners[(index + 1) % 3];
                const float fromDepth = (Measure(from, axis) - level) * side;
                const float toDepth = (Measure(to, axis) - level) * side;
                reachesThisSide |= fromDepth > kOnTheLine;
                liesOnTheLine &= std::abs(fromDepth) <= kOnTheLine;
                // A corner on the line goes to both halves, so they still meet there.
                if (fromDepth >= -kOnTheLine) kept.push_back(from);
                if (std::min(fromDepth, toDepth) < -kOnTheLine && std::max(fromDepth, toDepth) > kOnTheLine) {
                    // The share of the way to the level: depths of 3 and -1 put the new corner at
                    // 3 / 4 of the edge.
                    kept.push_back(Corner::Between(from, to, fromDepth / (fromDepth - toDepth)));
                }
            }
            // Drops a half that merely touches the line. A face that lies wholly on it would be
            // dropped twice, so the positive side keeps it.
            if (!reachesThisSide && !(liesOnTheLine && side > 0)) continue;
            // Three or four corners remain, and a fan from the first makes one or two triangles in
            // the old winding.
            for (std::size_t index = 2; index < kept.size(); ++index) cut.Add(kept[0], kept[index - 1], kept[index]);
        }
    }
    return cut;
}

void PaintBand(Surface& surface, const Paint& paint, float from, float to) {
    // Both cuts must come before the painting: only then does a face's mean tell on which side of
    // each edge it lies. The edges may come in either order.
    surface = CutAt(CutAt(surface, paint.axis, from), paint.axis, to);
    for (Face& face : surface.faces) {
        float sum = 0;
        for (const Corner& corner : face.corners) sum += Measure(corner, paint.axis);
        if (sum / 3 < std::min(from, to) || sum / 3 > std::max(from, to)) continue;
        for (Corner& corner : face.corners) Coat(corner, paint, 1);
    }
}

/// Where a line along `normal` through `point` leaves the surface, if it does so within `reach`.
std::optional<Vec3> DropOnto(const Surface& surface, Vec3 point, Vec3 normal, float reach) {
    std::optional<float> highest;
    for (const Face& face : surface.faces) {
        Vec2 barycentric;
        float height = 0;
        const bool isHit = glm::intersectRayTriangle(point, normal, face.corners[0].position, face.corners[1].position,
                                                     face.corners[2].position, barycentric, height);
        // Of several layers within reach the one farthest along the normal wins, so that a dot
        // lies on top and not on something beneath.
        if (isHit && std::abs(height) <= reach) highest = std::max(highest.value_or(height), height);
    }
    if (!highest) return std::nullopt;
    return point + normal * *highest;
}

/// A small disc that hugs the surface; empty where it would hang over an edge.
Surface Spot(const Surface& surface, Corner middle, float radius) {
    constexpr int kSides = 6;
    constexpr float kLift = 0.16f;
    const Vec3 normal = glm::normalize(middle.normal);
    const Vec3 spoke = glm::normalize(glm::cross(normal, Vec3(0, 0, 1))) * radius;

    std::array<Corner, kSides> rim;
    for (int side = 0; side < kSides; ++side) {
        const Vec3 offset = glm::rotate(spoke, glm::radians(360.0f * side / kSides), normal);
        const std::optional<Vec3> landing = DropOnto(surface, middle.position + offset, normal, radius);
        // One rim corner without ground under it gives up the whole dot.
        if (!landing) return {};
        rim[side] = middle;
        // Lifts the disc off the surface so that the two do not flicker through each other: a
        // radius of 0.05 gives 0.008.
        rim[side].position = *landing + normal * radius * kLift;
    }
    middle.position += normal * radius * kLift;
    Surface spot;
    for (int side = 0; side < kSides; ++side) spot.Add(middle, rim[side], rim[(side + 1) % kSides]);
    return spot;
}

void PaintSpots(Surface& surface, const Paint& paint) {
    constexpr int kTriesPerSpot = 40;
    constexpr float kLeastUpward = 0.3f;
    constexpr float kRadiiApart = 2.6f;
    constexpr float kSmallestShare = 0.7f;

    RandomStream random(static_cast<std::uint64_t>(paint.seed));
    std::vector<Vec3> taken;
    Surface spots;
    // The limit on tries ends the search on a surface with too little room: 5 spots get 200 tries,
    // and fewer than 5 may result.
    for (int tries = paint.spots * kTriesPerSpot; tries > 0 && std::ssize(taken) < paint.spots; --tries) {
        // Picks by face and not by area, so finely divided regions draw more dots. The surface
        // must have faces, which `ApplyTo` has checked.
        const Face& face = surface.faces[random.Range(0, static_cast<int>(surface.faces.size()))];
        const Corner onEdge = Corner::Between(face.corners[0], face.corners[1], random.Value());
        const Corner middle = Corner::Between(onEdge, face.corners[2], random.Value());
        const auto isTooNear = [&](Vec3 other) {
            return glm::distance(other, middle.position) < paint.radius * kRadiiApart;
        };
        // Skips ground that is too steep and centres closer than 2.6 radii: with a radius of 0.05,
        // closer than 0.13.
        if (middle.normal.y < kLeastUpward || std::ranges::any_of(taken, isTooNear)) continue;

        const Surface spot = Spot(surface, middle, paint.radius * random.Range(kSmallestShare, 1.0f));
        if (spot.faces.empty()) continue;
        taken.push_back(middle.position);
        spots.Append(spot);
    }
    // The dots stay in a surface of their own until the end, so the coat touches only them and no
    // dot lands on another.
    spots.ForEachCorner([&](Corner& corner) { Coat(corner, paint, 1); });
    surface.Append(spots);
}

}  // namespace

void Paint::Describe(Fields& fields) {
    fields("axis", axis)("fade", fade)("band", band)("count", count)("every", every);
    fields("spots", spots)("radius", radius)("seed", seed);
    fields("color", color)("shade", shade)("sway", sway)("glow", glow)("tint", tint);
}

void Paint::ApplyTo(Surface& surface) const {
    if (surface.faces.empty()) return;
    // The first that is set decides: spots, then band, then fade.
    if (spots > 0) {
        PaintSpots(surface, *this);
    } else if (band) {
        for (int index = 0; index < count; ++index) {
            // A band of 0 to 0.1 with `every` 0.3 and `count` 3 covers 0 to 0.1, 0.3 to 0.4 and
            // 0.6 to 0.7.
            PaintBand(surface, *this, band->x + every * index, band->y + every * index);
        }
    } else {
        surface.ForEachCorner([&](Corner& corner) {
            // The values may also fall: for a fade from 1 to 0, a measure of 0.25 gives -0.75 /
            // -1, so 0.75.
            const float cover = fade ? (Measure(corner, axis) - fade->x) / (fade->y - fade->x) : 1;
            Coat(corner, *this, std::clamp(cover, 0.0f, 1.0f));
        });
    }
}

}  // namespace zarv
