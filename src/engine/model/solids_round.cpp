/*
 * Builds round solids by drawing hoops of points and stretching a skin over them. The solids lay
 * out their hoops, mostly with `Ellipse`, and `Skin` joins neighbours, caps the ends on request
 * and turns the result outward. Normals come from `ComputeNormals` by way of `Shaded`, or straight
 * from the geometry for the ball, the rounded box and the eye. All hoops of one skin need the same
 * number of points, and a skin needs at least two hoops.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/model/solids.h"
#include "engine/model/spline.h"

namespace zarv::solids {
namespace {

constexpr float kAlwaysSmooth = 180;
constexpr float kCapCrease = 100;
constexpr float kLatheCrease = 48;
constexpr float kRockCrease = 24;

using Hoop = std::vector<Vec3>;

// Adds up a tetrahedron from the origin to each face, so the sum is positive when the faces look
// away from it. Only the sign is used. An open skin therefore has to curve around the origin, as
// the ball, the rock and the eye zones do.
float SignedVolume(const Surface& surface) {
    float volume = 0;
    for (const Face& face : surface.faces) volume += glm::dot(face.corners[0].position, face.AreaVector());
    return volume;
}

Corner MiddleOf(const Hoop& hoop, float along) {
    Vec3 sum(0);
    for (const Vec3& point : hoop) sum += point;
    return {.position = sum / static_cast<float>(hoop.size()), .along = along};
}

/// Stretches a closed skin over equally long hoops, whichever way round they were drawn.
Surface Skin(const std::vector<Hoop>& hoops, bool capEnds = true) {
    const std::size_t sides = hoops.front().size();
    const std::size_t last = hoops.size() - 1;
    const auto corner = [&](std::size_t hoop, std::size_t side) {
        return Corner{.position = hoops[hoop][side % sides], .along = static_cast<float>(hoop) / last};
    };
    const Corner start = MiddleOf(hoops.front(), 0);
    const Corner end = MiddleOf(hoops.back(), 1);

    Surface surface;
    for (std::size_t side = 0; side < sides; ++side) {
        for (std::size_t hoop = 0; hoop < last; ++hoop) {
            surface.Add(corner(hoop, side), corner(hoop, side + 1), corner(hoop + 1, side + 1));
            surface.Add(corner(hoop, side), corner(hoop + 1, side + 1), corner(hoop + 1, side));
        }
        if (!capEnds) continue;
        // The two caps wind opposite ways to agree with the sides, since the turn below flips all
        // faces or none.
        surface.Add(start, corner(0, side + 1), corner(0, side));
        surface.Add(end, corner(last, side), corner(last, side + 1));
    }
    if (SignedVolume(surface) < 0) surface.TurnInsideOut();
    return surface;
}

/// An ellipse that starts at `middle + first`, so that it is symmetric about that axis.
Hoop Ellipse(Vec3 middle, Vec3 first, Vec3 second, int sides) {
    Hoop hoop;
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * kPi * side / sides;
        hoop.push_back(middle + first * std::cos(angle) + second * std::sin(angle));
    }
    return hoop;
}

Surface Shaded(Surface surface, float creaseDegrees) {
    surface.ComputeNormals(creaseDegrees);
    return surface;
}

Vec3 DirectionAt(const std::vector<Vec4>& path, std::size_t index) {
    // Inside the path this runs from the point before to the point after, so a hoop stands between
    // its two segments. The ends have one segment to go by.
    return glm::normalize(Vec3(path[std::min(index + 1, path.size() - 1)] - path[index == 0 ? 0 : index - 1]));
}

/// The normal of the plane in which a path starts to bend; the most upward one where it is straight.
Vec3 BendNormal(const std::vector<Vec4>& path) {
    constexpr float kLeastBend = 0.05f;
    const Vec3 direction = DirectionAt(path, 0);
    // The cross product of two unit directions is as long as the sine of their angle, so bends
    // under about 3 degrees count as straight. A straight path along z gives y here; one along x
    // fails both tries and falls through.
    for (const Vec3& other : {DirectionAt(path, path.size() / 2), Vec3(1, 0, 0)}) {
        const Vec3 normal = glm::cross(direction, other);
        if (glm::length(normal) > kLeastBend) return glm::normalize(normal);
    }
    return glm::normalize(glm::cross(direction, Vec3(0, 0, 1)));
}

std::vector<Hoop> SphereHoops(int rings, int sides, float fromTopRadians) {
    std::vector<Hoop> hoops;
    for (int ring = 0; ring <= rings; ++ring) {
        const float latitude = fromTopRadians * ring / rings;
        // In floats the sine of half a turn can fall just below 0, which would flip the last hoop.
        const float radius = std::max(0.0f, std::sin(latitude));
        hoops.push_back(Ellipse({0, std::cos(latitude), 0}, {0, 0, radius}, {radius, 0, 0}, sides));
    }
    return hoops;
}

/// The part of a unit sphere between two angles from +z, in one colour.
Surface EyeZone(float fromDegrees, float toDegrees, int sides, Vec3 innerColor, Vec3 outerColor) {
    const auto hoopAt = [&](float degrees) {
        const float radius = std::sin(glm::radians(degrees));
        return Ellipse({0, 0, std::cos(glm::radians(degrees))}, {0, radius, 0}, {radius, 0, 0}, sides);
    };
    Surface zone = Skin({hoopAt(fromDegrees), hoopAt(toDegrees)}, false);
    zone.ForEachCorner([&](Corner& corner) {
        // On a unit sphere the position is the normal, so neighbouring zones shade without a seam.
        // It has to be read before `Eye` scales the corners.
        corner.normal = corner.position;
        corner.color = glm::mix(innerColor, outerColor, corner.along);
    });
    return zone;
}

}  // namespace

Surface Loft(std::span<const Vec4> sections, Detail detail) {
    std::vector<Hoop> hoops;
    for (const Vec4& section : Resample(sections, detail.rings)) {
        // A negative half size would mirror the hoop against its neighbours.
        const Vec2 halfSize = glm::max(Vec2(section[1], section[2]), Vec2(0));
        hoops.push_back(Ellipse({0, section[3], section[0]}, {0, halfSize.y, 0}, {halfSize.x, 0, 0}, detail.sides));
    }
    return Shaded(Skin(hoops), kCapCrease);
}

Surface Tube(std::span<const Vec4> path, Detail detail, float flatten) {
    const std::vector<Vec4> points = Resample(path, detail.rings);
    Vec3 across = BendNormal(points);
    Vec3 direction = DirectionAt(points, 0);
    std::vector<Hoop> hoops;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vec3 next = DirectionAt(points, index);
        // Turning the last frame along with the path, in place of a new one at each point, keeps
        // the hoops from twisting against each other.
        across = FromToRotation(direction, next) * across;
        direction = next;
        const float radius = std::max(0.0f, points[index].w);
        hoops.push_back(Ellipse(Vec3(points[index]), glm::cross(across, direction) * radius, across * radius * flatten,
                                detail.sides));
    }
    return Shaded(Skin(hoops), kAlwaysSmooth);
}

Surface Lathe(std::span<const Vec2> profile, Detail detail, Lobes lobes) {
    std::vector<Hoop> hoops;
    for (const Vec2& point : Resample(profile, detail.rings)) {
        const float radius = std::max(0.0f, point.x);
        Hoop hoop = Ellipse({0, point.y, 0}, {0, 0, radius}, {radius, 0, 0}, detail.sides);
        for (int side = 0; side < detail.sides; ++side) {
            // With 4 lobes on 16 sides, sides 0 and 4 keep the full radius and side 2 is pinched
            // by the full depth. As many sides as lobes would show no ribs, since each side then
            // falls on a crest.
            const float groove = std::abs(std::sin(kPi * lobes.count * side / detail.sides));
            const float pinch = 1 - lobes.depth * groove * groove;
            hoop[side] *= Vec3(pinch, 1, pinch);
        }
        hoops.push_back(std::move(hoop));
    }
    return Shaded(Skin(hoops), detail.rings > 0 ? kCapCrease : kLatheCrease);
}

Surface Ball(Vec3 radii, Detail detail) {
    const int rings = detail.rings > 0 ? detail.rings : std::max(2, (detail.sides + 2) / 2);
    Surface ball = Skin(SphereHoops(rings, detail.sides, kPi), false);
    ball.ForEachCorner([&](Corner& corner) {
        // An ellipsoid's normal is its unit-sphere point divided by the radii, so this comes
        // before the scaling.
        corner.normal = glm::normalize(corner.position / radii);
        corner.position *= radii;
    });
    return ball;
}

Surface Ring(float radius, float thickness, float arcDegrees, Detail detail) {
    constexpr int kUsualRings = 12;
    const int rings = detail.rings > 0 ? detail.rings : kUsualRings;
    std::vector<Hoop> hoops;
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = glm::radians(arcDegrees) * (static_cast<float>(ring) / rings - 0.5f);
        const Vec3 outward(std::sin(angle), 0, std::cos(angle));
        hoops.push_back(Ellipse(outward * radius, {0, thickness, 0}, outward * thickness, detail.sides));
    }
    const bool isWhole = arcDegrees >= 360;
    // Rounding can leave the last hoop a hair off the first; the copy closes the seam exactly, so
    // no caps are needed.
    if (isWhole) hoops.back() = hoops.front();
    return Shaded(Skin(hoops, !isWhole), kAlwaysSmooth);
}

Surface Box(Vec3 size, float rounding) {
    const Vec3 outer = size / 2.0f;
    if (rounding <= 0) {
        const Vec2 outline[] = {{-outer.x, -outer.z}, {outer.x, -outer.z}, {outer.x, outer.z}, {-outer.x, outer.z}};
        return Slab(outline, size.y);
    }
    // The core left once the rounding is taken off each side; a rounding over half the size leaves
    // it 0 thick.
    const Vec3 inner = glm::max(outer - rounding, Vec3(0));
    const auto hoopAt = [&](float y, Vec3 reach) {
        return Hoop{{inner.x, y, reach.z},   {reach.x, y, inner.z},   {reach.x, y, -inner.z}, {inner.x, y, -reach.z},
                    {-inner.x, y, -reach.z}, {-reach.x, y, -inner.z}, {-reach.x, y, inner.z}, {-inner.x, y, reach.z}};
    };
    // With `inner` as the reach the eight points fall together in pairs, so the top and bottom are
    // plain rectangles.
    Surface box =
        Skin({hoopAt(-outer.y, inner), hoopAt(-inner.y, outer), hoopAt(inner.y, outer), hoopAt(outer.y, inner)});
    box.ForEachCorner([&](Corner& corner) {
        // Points away from the nearest spot on the core, which shades the single bevel as if it
        // were a curve.
        corner.normal = glm::normalize(corner.position - glm::clamp(corner.position, -inner, inner));
    });
    return box;
}

Surface Rock(Vec3 radii, std::uint32_t seed, Detail detail) {
    constexpr float kRoughness = 0.24f;
    constexpr float kFlatTop = 0.9f;
    constexpr float kBuriedAt = glm::radians(104.0f);
    constexpr int kUsualRings = 3;

    RandomStream random(seed);
    std::vector<Hoop> hoops = SphereHoops(detail.rings > 0 ? detail.rings : kUsualRings, detail.sides, kBuriedAt);
    // The whole top hoop becomes one point, and the loop below starts at 1 to leave it so;
    // shifting its copies one by one would tear the tip open.
    std::ranges::fill(hoops.front(), Vec3(0, kFlatTop, 0));
    for (std::size_t ring = 1; ring < hoops.size(); ++ring) {
        for (Vec3& point : hoops[ring]) {
            point += random.InsideUnitSphere() * kRoughness;
        }
    }
    Surface rock = Skin(hoops, false);
    rock.ForEachCorner([&](Corner& corner) { corner.position *= radii; });
    return Shaded(std::move(rock), kRockCrease);
}

Surface Eye(const EyeStyle& style, Detail detail) {
    const Vec3 kPupil(0.07f, 0.04f, 0.14f);
    const Vec3 kEyeWhite(1);
    constexpr float kHiddenFromDegrees = 150;
    constexpr float kWhiteGlow = 0.45f;
    constexpr float kIrisEdgeShade = 0.6f;

    Surface eye = EyeZone(0, style.pupilDegrees, detail.sides, kPupil, kPupil);
    if (style.irisDegrees > style.pupilDegrees) {
        eye.Append(EyeZone(style.pupilDegrees, style.irisDegrees, detail.sides, style.irisColor,
                           style.irisColor * kIrisEdgeShade));
    }
    // The white starts where the iris or, without one, the pupil ends. From 38 degrees, two zones
    // have edges at 38, 94 and 150, and the back beyond stays open.
    const float whiteFrom = std::max(style.pupilDegrees, style.irisDegrees);
    const int zones = std::max(2, detail.rings);
    for (int zone = 0; zone < zones; ++zone) {
        const auto edge = [&](int index) {
            return std::lerp(whiteFrom, kHiddenFromDegrees, static_cast<float>(index) / zones);
        };
        eye.Append(EyeZone(edge(zone), edge(zone + 1), detail.sides, kEyeWhite, kEyeWhite));
    }
    eye.ForEachCorner([&](Corner& corner) {
        corner.position *= style.radius;
        corner.glow = kWhiteGlow;
        corner.tint = 0;
    });
    return eye;
}

}  // namespace zarv::solids
