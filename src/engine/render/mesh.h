#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/render/bounding_sphere.h"

namespace zarv {

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Color color{1, 1, 1, 1};
    /// 0 to 1: how much the vertex shines by itself, whatever the light and most of the fog.
    float emissive = 0;
    /// 0 to 1: how much of the mesh's motion it takes: 0 at a nose or a root, 1 at a tail or a leaf's tip.
    float sway = 0;
    /// 0 to 1: how much of the material's `recolor` it takes. Eyes and suckers keep their own colour with 0.
    float tint = 1;
    std::array<std::uint8_t, 4> bones{};
    /// Sums to 1. Read only when the mesh has bind poses.
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// `Swim` sends a sideways wave from nose to tail, `Flap` an upward one, `Sway` leans with the current, and `Pulse`
/// swells along the normals.
ZARV_ENUM(MotionKind, None, Swim, Flap, Sway, Pulse);

/// The idle movement that the vertex shader gives a mesh, so that moving copies still share one draw call.
struct MeshMotion {
    MotionKind kind = MotionKind::None;
    /// In the mesh's units, where `Vertex::sway` is 1.
    float amplitude = 0.15f;
    /// Cycles a second.
    float frequency = 1.5f;
    /// In the mesh's units: along z for a swimmer, and through the ground and up the stem for a plant.
    float wavelength = 3;
};

/// One offset for each vertex, reached at weight 100. `normalOffsets` may be empty.
struct BlendShape {
    std::vector<Vec3> positionOffsets;
    std::vector<Vec3> normalOffsets;
};

/// Triangles, shared between renderers and never changed once drawn. Back faces are not drawn unless `twoSided`: a
/// triangle (a, b, c) faces the way of cross(b - a, c - a).
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// For each bone, the matrix from the mesh's space to that bone's space at rest.
    std::vector<Mat4> bindPoses;
    std::vector<BlendShape> blendShapes;
    MeshMotion motion;
    bool twoSided = false;
    /// Set by `ComputeBounds`, which whoever builds the mesh calls last.
    BoundingSphere bounds;
    /// Half the size of the vertices' box. Shapes the shadow.
    Vec3 extents;

    void ComputeBounds();
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    /// The vertices under blend shape weights (0 to 100) and then bone matrices (mesh space to the result's space).
    /// Either list may be empty.
    std::vector<Vertex> Deform(std::span<const float> shapeWeights, std::span<const Mat4> skinMatrices) const;
};

}  // namespace zarv
