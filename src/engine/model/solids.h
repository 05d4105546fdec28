#pragma once

#include <span>

#include "engine/model/surface.h"

/// The solids that models are made of. Each comes back white, shaded and facing outward.
namespace zarv::solids {

/// How finely a round solid is cut.
struct Detail {
    int sides = 8;  ///< Faces around.
    int rings = 0;  ///< Cross-sections along a smooth curve through the given points; 0 joins the points directly.
};

/// Ribs that run along a lathed solid, as on a pumpkin or a shell.
struct Lobes {
    int count = 0;
    float depth = 0;  ///< As a share of the radius.
};

/// A body along z. A section is {z, half width, half height, height of its middle}.
Surface Loft(std::span<const Vec4> sections, Detail detail);

/// A limb through points {x, y, z, radius}. `flatten` scales its thickness across the plane in which it starts to bend.
Surface Tube(std::span<const Vec4> path, Detail detail, float flatten = 1);

/// A profile of {radius, y} turned about the y axis. An end that is off the axis is closed with a disc.
Surface Lathe(std::span<const Vec2> profile, Detail detail, Lobes lobes = {});

Surface Ball(Vec3 radii, Detail detail);

/// A hoop in the ground plane; less than 360 degrees leaves an arc centred on +z.
Surface Ring(float radius, float thickness, float arcDegrees, Detail detail);

Surface Box(Vec3 size, float rounding);

/// A faceted boulder without an underside, sunk a little into the ground plane.
Surface Rock(Vec3 radii, std::uint32_t seed, Detail detail);

/// A two-sided fan in the ground plane, thick at its root (the first {x, z}) and sharp along its rim (the others).
Surface Fin(std::span<const Vec2> outline, float thickness, Detail detail);

/// Any simple polygon of {x, z}, given a thickness about the ground plane.
Surface Slab(std::span<const Vec2> outline, float thickness);

struct EyeStyle {
    float radius = 0;
    float pupilDegrees = 0;  ///< From the line of sight to the pupil's edge.
    float irisDegrees = 0;   ///< No iris unless larger than the pupil.
    Vec3 irisColor;
};

/// An eyeball that looks along +z, already coloured.
Surface Eye(const EyeStyle& style, Detail detail);

}  // namespace zarv::solids
