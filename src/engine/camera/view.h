#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace zarv {

class Fields;

struct Lens {
    /// Vertical, in degrees, so a wider window shows more to the sides.
    float fieldOfView = 65;
    float nearClipPlane = 0.5f;
    float farClipPlane = 120;
    /// Slides the view, in widths and heights of the screen.
    Vec2 lensShift;
    /// Roll, in degrees.
    float dutch = 0;
    /// Widens what is seen beyond the field of view, as a tangent's multiple: the game's, for a creature that has
    /// outgrown its camera; content leaves it at 1.
    float widening = 1;

    void Describe(Fields& fields);
};

/// The six planes around what a camera sees.
struct Frustum {
    /// Unit normals pointing inward, with their offsets.
    std::array<Vec4, 6> planes{};

    bool Touches(Vec3 center, float radius) const;
    /// The same answer, trying first the plane that `outside` names and naming the one that leaves the sphere out:
    /// what is out of sight mostly stays beyond the same side from one frame to the next, and is then passed over
    /// after one plane.
    bool Touches(Vec3 center, float radius, std::uint8_t& outside) const;
};

/// A lens's field of view is given for a phone held upright, and holds from top to bottom for any screen up to a square.
/// A wider one, width over height, sees less from top to bottom, so that the creature keeps its size on it: the
/// tangent of half its field of view is the lens's times this share, and its wider side shows more sea.
float UprightShare(float aspect);
/// The field of view, in degrees, that such a screen draws from top to bottom, with the lens's widening.
float SeenFieldOfView(const Lens& lens, float aspect);

/// A point of view at one moment.
struct View {
    Vec3 position;
    Quat rotation{1, 0, 0, 0};
    Lens lens;
    /// Width over height.
    float aspect = 9.0f / 16;

    Vec3 Right() const { return rotation * Vec3(1, 0, 0); }
    Vec3 Up() const { return rotation * Vec3(0, 1, 0); }
    Vec3 Forward() const { return rotation * Vec3(0, 0, 1); }
    /// How far before the camera a point is; negative behind it.
    float Depth(Vec3 point) const { return glm::dot(point - position, Forward()); }

    Mat4 WorldToClip() const;
    Frustum GetFrustum() const;
    /// A viewport point runs from (0, 0) at the bottom left to (1, 1); its z is the depth.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
};

}  // namespace zarv
