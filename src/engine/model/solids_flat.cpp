/*
 * Builds solids from an outline of {x, z} in the ground plane. `FacingUp` first settles the
 * winding, on which the order of corners in the later faces rests. `Fin` then fans from its root
 * to the rim, while `Slab` lets `Triangulate` cut its outline, which may be concave, and adds
 * walls between top and bottom.
 */
#include <algorithm>

#include "engine/core/errors.h"
#include "engine/model/solids.h"
#include "engine/model/spline.h"

namespace zarv::solids {
namespace {

constexpr float kFlatCrease = 30;
constexpr float kFinCrease = 60;

// Twice the signed area of a triangle, negative when it faces up: (0, 0), (0, 1), (1, 0) gives -1.
float Turn(Vec2 first, Vec2 second, Vec2 third) {
    const Vec2 toSecond = second - first;
    const Vec2 toThird = third - first;
    return toSecond.x * toThird.y - toSecond.y * toThird.x;
}

/// The outline, wound so that a fan over it faces up.
std::vector<Vec2> FacingUp(std::vector<Vec2> outline) {
    float area = 0;
    for (std::size_t index = 2; index < outline.size(); ++index) {
        area += Turn(outline.front(), outline[index - 1], outline[index]);
    }
    // The first point keeps its place, because `Fin` takes it as the root.
    if (area > 0) std::reverse(outline.begin() + 1, outline.end());
    return outline;
}

Corner At(Vec2 point, float y, float along) {
    return {.position = {point.x, y, point.y}, .along = along};
}

/// Cuts a polygon that faces up into triangles by clipping off its ears.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> polygon) {
    // The ear at an index has its tip at the next point, which is the one erased after clipping.
    const auto earAt = [&](std::size_t index) {
        return std::array{polygon[index], polygon[(index + 1) % polygon.size()], polygon[(index + 2) % polygon.size()]};
    };
    const auto canClip = [&](const std::array<Vec2, 3>& ear) {
        const auto liesInside = [&](Vec2 point) {
            return std::ranges::find(ear, point) == ear.end() && Turn(ear[0], ear[1], point) <= 0 &&
                   Turn(ear[1], ear[2], point) <= 0 && Turn(ear[2], ear[0], point) <= 0;
        };
        // Allowing 0 lets points on a straight line be clipped too.
        return Turn(ear[0], ear[1], ear[2]) <= 0 && std::ranges::none_of(polygon, liesInside);
    };

    std::vector<std::array<Vec2, 3>> triangles;
    while (polygon.size() >= 3) {
        std::size_t index = 0;
        while (index < polygon.size() && !canClip(earAt(index))) ++index;
        // A polygon that does not cross itself has an ear to clip, so a full round without one
        // means a bad outline.
        if (index == polygon.size()) throw FormatError("a slab's outline crosses itself");
        triangles.push_back(earAt(index));
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((index + 1) % polygon.size()));
    }
    return triangles;
}

}  // namespace

Surface Fin(std::span<const Vec2> outline, float thickness, Detail detail) {
    // The root stays out of the resampling, so that the curve runs through the rim alone.
    std::vector<Vec2> points = Resample(outline.subspan(1), detail.rings);
    points.insert(points.begin(), outline.front());
    points = FacingUp(std::move(points));

    const Corner upperRoot = At(points.front(), thickness / 2, 0);
    const Corner lowerRoot = At(points.front(), -thickness / 2, 0);
    Surface fin;
    for (std::size_t index = 2; index < points.size(); ++index) {
        const Corner from = At(points[index - 1], 0, 1);
        const Corner to = At(points[index], 0, 1);
        fin.Add(upperRoot, from, to);
        fin.Add(lowerRoot, to, from);
    }
    // Only the root has thickness, so these two triangles close the gaps from it to the first and
    // last rim points.
    fin.Add(upperRoot, lowerRoot, At(points[1], 0, 1));
    fin.Add(lowerRoot, upperRoot, At(points.back(), 0, 1));
    fin.ComputeNormals(kFinCrease);
    return fin;
}

Surface Slab(std::span<const Vec2> outline, float thickness) {
    const std::vector<Vec2> points = FacingUp({outline.begin(), outline.end()});
    const auto top = [&](Vec2 point) { return At(point, thickness / 2, 1); };
    const auto bottom = [&](Vec2 point) { return At(point, -thickness / 2, 0); };

    Surface slab;
    for (const auto& [first, second, third] : Triangulate(points)) {
        slab.Add(top(first), top(second), top(third));
        slab.Add(bottom(first), bottom(third), bottom(second));
    }
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vec2& from = points[index];
        const Vec2& to = points[(index + 1) % points.size()];
        slab.Add(bottom(from), bottom(to), top(to));
        slab.Add(bottom(from), top(to), top(from));
    }
    slab.ComputeNormals(kFlatCrease);
    return slab;
}

}  // namespace zarv::solids
