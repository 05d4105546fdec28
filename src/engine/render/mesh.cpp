/*
 * Works out a bounding sphere with room for blend shapes and idle motion, and deforms copies of a
 * mesh's vertices on the CPU. Shapes are added first, in the mesh's own space, and bone matrices
 * then carry the result out of it.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace zarv {
namespace {

constexpr float kFullWeight = 100;

void ApplyShape(std::vector<Vertex>& vertices, const BlendShape& shape, float amount) {
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (i < shape.positionOffsets.size()) vertices[i].position += shape.positionOffsets[i] * amount;
        if (i < shape.normalOffsets.size()) vertices[i].normal += shape.normalOffsets[i] * amount;
    }
}

void ApplySkin(Vertex& vertex, std::span<const Mat4> skinMatrices) {
    Mat4 skin(0);
    for (std::size_t i = 0; i < vertex.bones.size(); ++i) {
        if (vertex.weights[i] == 0) continue;
        // The clamp sends a bone number past the list to the last matrix. It needs at least one
        // matrix, as `size() - 1` would wrap round at zero; `Deform` skips an empty list.
        skin += skinMatrices[std::min<std::size_t>(vertex.bones[i], skinMatrices.size() - 1)] * vertex.weights[i];
    }
    vertex.position = Vec3(skin * Vec4(vertex.position, 1));
    vertex.normal = glm::mat3(skin) * vertex.normal;
}

}  // namespace

void Mesh::ComputeBounds() {
    bounds = {};
    extents = {};
    if (vertices.empty()) return;

    Vec3 low = vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    extents = (high - low) / 2.0f;
    bounds.center = low + extents;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Offsets are summed by length, as though all shapes stood at 100 and pulled straight
        // outward: a vertex 2 from the centre with offsets of 0.5 and 0.3 reaches 2.8.
        float reach = glm::distance(vertices[i].position, bounds.center);
        for (const BlendShape& shape : blendShapes) {
            if (i < shape.positionOffsets.size()) reach += glm::length(shape.positionOffsets[i]);
        }
        bounds.radius = std::max(bounds.radius, reach);
    }
    if (motion.kind != MotionKind::None) bounds.radius += motion.amplitude;
}

std::vector<Vertex> Mesh::Deform(std::span<const float> shapeWeights, std::span<const Mat4> skinMatrices) const {
    std::vector<Vertex> result = vertices;
    for (std::size_t i = 0; i < std::min(shapeWeights.size(), blendShapes.size()); ++i) {
        if (shapeWeights[i] != 0) ApplyShape(result, blendShapes[i], shapeWeights[i] / kFullWeight);
    }
    if (!skinMatrices.empty()) {
        for (Vertex& vertex : result) ApplySkin(vertex, skinMatrices);
    }
    return result;
}

}  // namespace zarv
