/*
 * Turns one line of a recipe into a coloured surface. `Build` makes the original once with
 * `BuildPainted`, then appends a copy for each matrix from `Placements`. For a group,
 * `BuildPainted` calls `Build` on the members, so nested groups are finished from the inside out.
 * `Check` must have passed first, since the building code relies on exactly one kind being set.
 */
#include "engine/model/shape.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/model/solids.h"

namespace zarv {
namespace {

constexpr float kFullTurn = 360;

// Takes the first kind it finds. The ring comes last and is read without a test, which holds only
// after `Check` and for a shape that is neither an eye nor a group.
Surface BuildSolid(const Shape& shape) {
    const solids::Detail detail{shape.sides, shape.rings};
    if (!shape.loft.empty()) return solids::Loft(shape.loft, detail);
    if (!shape.tube.empty()) return solids::Tube(shape.tube, detail, shape.flatten);
    if (!shape.lathe.empty())
        return solids::Lathe(shape.lathe, detail, {static_cast<int>(shape.lobes.x), shape.lobes.y});
    if (!shape.fin.empty()) return solids::Fin(shape.fin, shape.thickness, detail);
    if (!shape.slab.empty()) return solids::Slab(shape.slab, shape.thickness);
    if (shape.ball) return solids::Ball(shape.ball->value, detail);
    if (shape.box) return solids::Box(shape.box->value, shape.round);
    if (shape.rock) return solids::Rock(shape.rock->value, static_cast<std::uint32_t>(shape.seed), detail);
    return solids::Ring(shape.ring->x, shape.ring->y, shape.arc, detail);
}

Surface BuildPainted(const Shape& shape, Color color) {
    Surface surface;
    if (shape.group) {
        for (const Shape& member : *shape.group) surface.Append(member.Build(color));
    } else if (shape.eye) {
        // The colour goes to the iris, so an eye gets no overall coat of it as the other solids
        // do.
        surface = solids::Eye({*shape.eye, shape.pupil, shape.iris, ToVector(color)}, {shape.sides, shape.rings});
    } else {
        surface = BuildSolid(shape);
        Paint{.color = color}.ApplyTo(surface);
    }
    if (shape.flat) surface.ComputeNormals(0);
    // For a group these go over the finished members, on top of each member's own coats.
    Paint{.shade = shape.shade, .glow = shape.glow}.ApplyTo(surface);
    for (const Paint& coat : shape.paint) coat.ApplyTo(surface);
    return surface;
}

Mat4 TurnAboutY(float degrees) {
    return glm::rotate(glm::radians(degrees), kUp);
}

/// Copies all round are evenly spaced; a narrower fan is centred on the original and reaches both its edges.
float RadialAngle(const Shape& shape, int copy) {
    // A single copy stays at 0 here, as the fan below would divide by 0. Four copies all round
    // stand at 0, 90, 180 and 270.
    if (shape.spread >= kFullTurn || shape.radial == 1) return kFullTurn * copy / shape.radial;
    // Three copies over 90 degrees stand at -45, 0 and 45.
    return shape.spread * (static_cast<float>(copy) / (shape.radial - 1) - 0.5f);
}

std::vector<Mat4> Placements(const Shape& shape) {
    const Mat4 turned = glm::mat4_cast(FromEuler(shape.turn));
    std::vector<Mat4> placements;
    for (int row = 0; row < shape.repeat; ++row) {
        const auto count = static_cast<float>(row);
        // Read from the right: scale, turn, move, then twist about the holder's y axis. As the
        // step comes before the twist, the two together wind the copies round that axis. `grow`
        // compounds: 0.5 gives 1, 0.5, 0.25.
        const Mat4 placed = TurnAboutY(shape.twist * count) * glm::translate(shape.at + shape.step * count) * turned *
                            glm::scale(shape.scale.value * std::pow(shape.grow, count));
        for (int copy = 0; copy < shape.radial; ++copy) {
            placements.push_back(TurnAboutY(RadialAngle(shape, copy)) * placed);
            // Mirrors the placed copy across x = 0 of the holder, which doubles the count:
            // `repeat` 3 and `radial` 4 give 24.
            if (shape.mirror) placements.push_back(glm::scale(Vec3(-1, 1, 1)) * placements.back());
        }
    }
    return placements;
}

void Require(bool holds, const char* demand) {
    if (!holds) throw ContentError(demand);
}

}  // namespace

void Extent::ReadJson(const Json& json) {
    if (json.is_number()) {
        value = Vec3(json.get<float>());
    } else {
        ReadField(json, FieldOf(value), {.strict = true});
    }
}

void Extent::WriteJson(Json& json) const {
    json = {value.x, value.y, value.z};
}

void Shape::Describe(Fields& fields) {
    fields("loft", loft)("tube", tube)("lathe", lathe)("fin", fin)("slab", slab);
    fields("ball", ball)("box", box)("rock", rock)("ring", ring)("eye", eye)("group", group);
    fields("sides", sides)("rings", rings)("thickness", thickness)("flatten", flatten)("round", round)("arc", arc);
    fields("lobes", lobes)("seed", seed)("pupil", pupil)("iris", iris)("flat", flat);
    fields("color", color)("shade", shade)("glow", glow)("paint", paint);
    fields("scale", scale)("turn", turn)("at", at);
    fields("repeat", repeat)("step", step)("twist", twist)("grow", grow);
    fields("radial", radial)("spread", spread)("mirror", mirror)("part", part);
}

void Shape::Check() const {
    const bool kinds[] = {!loft.empty(),    !tube.empty(),    !lathe.empty(),   !fin.empty(),
                          !slab.empty(),    ball.has_value(), box.has_value(),  rock.has_value(),
                          ring.has_value(), eye.has_value(),  group.has_value()};
    Require(std::ranges::count(kinds, true) == 1, "a shape is exactly one solid, or a group");
    Require(loft.size() != 1 && tube.size() != 1 && lathe.size() != 1, "a loft, tube or lathe needs two points");
    // After the first check at most one of the two outlines is filled, so the sum is that one's
    // size, or 0 when neither is used.
    Require(fin.size() + slab.size() == 0 || fin.size() + slab.size() >= 3, "an outline needs three points");
    Require(sides >= 3, "a solid needs three sides");
    Require(scale.value.x * scale.value.y * scale.value.z * grow != 0, "a scale cannot be 0");
    if (!group) return;
    for (const Shape& member : *group) {
        Require(member.part.empty(), "a part cannot be inside a group");
        member.Check();
    }
}

Surface Shape::Build(Color groupColor) const {
    // Coats go on before the placement, so they are laid out in the shape's own space. A group
    // hands its resolved colour down until a member sets its own.
    const Surface original = BuildPainted(*this, color.value_or(groupColor));
    Surface all;
    for (const Mat4& placement : Placements(*this)) {
        Surface copy = original;
        copy.Apply(placement);
        all.Append(copy);
    }
    return all;
}

}  // namespace zarv
