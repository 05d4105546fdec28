/*
 * Turns a shape written in an object's space into a footprint in world space. The outline is taken
 * in local points, each is moved through the transform, and radius and half the width become one
 * scaled radius. This relies on the rule that Validate enforces, since OutlineOf takes the first
 * kind it finds.
 */
#include "engine/navigation/ground_shape.h"

#include "engine/core/errors.h"

namespace zarv {
namespace {

std::vector<Vec2> OutlineOf(const GroundShape& shape) {
    if (shape.disc) return {*shape.disc};
    if (!shape.box) return shape.polygon.empty() ? shape.corridor : shape.polygon;

    const Quat turn = AngleAxis(shape.angle, kUp);
    std::vector<Vec2> corners;
    // The signs go round the rim, so that neighbours in the list share an edge. A size of 4 by 2
    // at angle 0 puts the first corner at (-2, -1) from the centre.
    for (const Vec2& side : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec3 corner = turn * Vec3(side.x * shape.size.x, 0, side.y * shape.size.y) / 2.f;
        corners.push_back(*shape.box + Vec2(corner.x, corner.z));
    }
    return corners;
}

}  // namespace

void GroundShape::Describe(Fields& fields) {
    fields("disc", disc)("box", box)("corridor", corridor)("polygon", polygon);
    fields("radius", radius)("width", width)("size", size)("angle", angle);
}

void GroundShape::Validate() const {
    if (disc.has_value() + box.has_value() + !corridor.empty() + !polygon.empty() != 1) {
        throw ArgumentError("a shape is exactly one of disc, box, corridor and polygon");
    }
    if (disc && radius <= 0) throw ArgumentError("a disc needs a radius");
    if (box && (size.x <= 0 || size.y <= 0)) throw ArgumentError("a box needs a size");
    if (!corridor.empty() && width <= 0) throw ArgumentError("a corridor needs a width");
    if (!polygon.empty() && polygon.size() < 3) throw ArgumentError("a polygon needs three points");
}

Footprint GroundShape::Place(const Transform& transform, bool blocks) const {
    // One radius cannot stretch unevenly, so the larger ground scale counts: radius 1, width 4 and
    // scales 2 and 3 give (1 + 2) * 3 = 9.
    const Vec3 scale = glm::abs(transform.WorldScale());
    // Blocking footprints get height 0, so two that differ in height alone compare equal.
    Footprint footprint{.points = OutlineOf(*this),
                        .closed = box || !polygon.empty(),
                        .radius = (radius + width / 2) * std::max(scale.x, scale.z),
                        .height = blocks ? 0 : transform.Position().y,
                        .blocks = blocks};
    for (Vec2& point : footprint.points) {
        const Vec3 placed = transform.TransformPoint({point.x, 0, point.y});
        point = {placed.x, placed.z};
    }
    return footprint;
}

}  // namespace zarv
