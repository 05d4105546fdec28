/*
 * Draws a rectangle of sand as a grid of square chunks. `Submit` walks the grid, drops chunks out
 * of view, picks a level of detail by fog and builds a mesh the first time a chunk is wanted at
 * that level; after that it comes from `chunks`, with the colours and heights it was built with.
 * Apart from the fields, a vertex depends only on its column and row in the whole floor, so
 * neighbouring chunks of one level agree along their common edge.
 */
#include "engine/model/sea_floor.h"

#include <algorithm>

#include "engine/model/noise.h"
#include "engine/render/render_queue.h"
#include "engine/scene/transform.h"

namespace zarv {
namespace {

// Divisible by both strides, 1 and 2, so that a coarse chunk still ends on its last row and
// column.
constexpr int kCells = 12;
constexpr float kChunkSize = 18;
/// A chunk whose middle is this deep in the fog has only every other row and column.
constexpr float kCoarseFromFog = 0.4f;

constexpr float kDuneSize = 8;
constexpr float kDuneSteepness = 1.5f;
constexpr float kMottleSize = 3.7f;
constexpr float kPathCover = 0.7f;
/// From and to these distances from the shore, the sand darkens under the reef.
constexpr Vec2 kInlandFade{-2.5f, 3};
constexpr Color kHollowShade{0.93f, 0.85f, 0.76f, 1};

// The last entry counts the channels, so that `Hills` gives each seed its own noise: seed 1 uses 2
// and 3, seed 2 uses 4 and 5.
enum Channel : std::uint32_t { kDunes, kMottles, kChannelCount };

}  // namespace

SeaFloor::SeaFloor() {
    constexpr float kFineRipples = 0.7f;
    GetMaterial().ripples = kFineRipples;
}

void SeaFloor::Describe(Fields& fields) {
    fields("ripples", GetMaterial().ripples);
    fields("size", size)("color", sand)("pathColor", pathColor)("seed", seed)("tints", tints)("paths", paths);
    fields("inlandColor", inlandColor);
}

void SeaFloor::Submit(RenderQueue& queue) {
    // Comes before any chunk is built, because `GroundColor` reads the shore and the meshes are
    // kept.
    if (inlandColor && !shore) shore.emplace(GetTransform().Root(), GetTransform().Position());
    const Mat4 toWorld = GetTransform().WorldMatrix();
    // Rounds up to whole chunks: a size of 300 gives 9 on each side of the middle, which reach
    // 162.
    const glm::ivec2 reach(glm::ceil(size / (2 * kChunkSize)));
    const float chunkRadius = glm::length(Vec2(kChunkSize / 2)) + kRelief;
    for (int row = -reach.y; row < reach.y; ++row) {
        for (int column = -reach.x; column < reach.x; ++column) {
            const Vec3 middle = Vec3(column + 0.5f, 0, row + 0.5f) * kChunkSize;
            const BoundingSphere bounds = BoundingSphere{middle, chunkRadius}.Transformed(toWorld);
            if (!queue.IsVisible(bounds)) continue;
            const int stride = queue.atmosphere.FogAt(bounds.center, queue.GetView().position) < kCoarseFromFog ? 1 : 2;
            std::shared_ptr<const Mesh>& mesh = chunks[{column, row, stride}];
            if (!mesh) mesh = std::make_shared<const Mesh>(BuildChunk({column, row}, stride));
            queue.AddMesh({.mesh = mesh, .localToWorld = toWorld, .material = &GetMaterial()});
        }
    }
}

Mesh SeaFloor::BuildChunk(glm::ivec2 chunk, int stride) const {
    Mesh mesh;
    for (int row = 0; row <= kCells; row += stride) {
        for (int column = 0; column <= kCells; column += stride) {
            mesh.vertices.push_back(VertexAt(chunk.x * kCells + column, chunk.y * kCells + row));
            if (row == kCells || column == kCells) continue;
            const auto near = static_cast<std::uint32_t>(mesh.vertices.size() - 1);
            // A row has 13 vertices at stride 1 and 7 at stride 2, so this is the vertex one row
            // on, which is pushed later.
            const std::uint32_t far = near + kCells / stride + 1;
            mesh.indices.insert(mesh.indices.end(), {near, far, far + 1, near, far + 1, near + 1});
        }
    }
    mesh.ComputeBounds();
    return mesh;
}

Vertex SeaFloor::VertexAt(int column, int row) const {
    const Vec2 point = Vec2(column, row) * kChunkSize / Vec2(kCells);

    const auto dune = [&](Vec2 offset) { return Hills(point + offset, kDuneSize, kDunes); };
    const float height = dune({0, 0});
    // The normals use 1.5 times the noise's slope where the heights use 0.1, so the shading shows
    // dunes fifteen times as steep as the mesh.
    const Vec2 slope = Vec2(dune({1, 0}) - dune({-1, 0}), dune({0, 1}) - dune({0, -1})) * (kDuneSteepness / 2);

    const float hollow = Clamp01(0.35f - height * 0.6f + Hills(point, kMottleSize, kMottles) * 0.3f);
    const Color ground = GroundColor(point) * Lerp(kWhite, kHollowShade, hollow);
    const Color color = Lerp(ground, pathColor, Trodden(point) * kPathCover);
    // Noise from -1 to 1 becomes -0.2 to 0, so the sand does not rise above the object's height.
    return {.position = {point.x, (height - 1) * kRelief / 2, point.y},
            .normal = glm::normalize(Vec3(-slope.x, 1, -slope.y)),
            .color = color.WithAlpha(1)};
}

Color SeaFloor::GroundColor(Vec2 point) const {
    constexpr float kSolidShare = 0.65f;
    constexpr float kRaggedEdge = 3;
    const float raggedness = Hills(point, kMottleSize, kMottles) * kRaggedEdge;
    Color color = sand;
    for (const Tint& tint : tints) {
        const float distance = glm::distance(point, tint.center) + raggedness;
        color = Lerp(tint.color, color, glm::smoothstep(tint.radius * kSolidShare, tint.radius, distance));
    }
    return shore ? Lerp(color, *inlandColor, glm::smoothstep(kInlandFade.x, kInlandFade.y, shore->Distance(point)))
                 : color;
}

float SeaFloor::Trodden(Vec2 point) const {
    constexpr float kVerge = 1.2f;
    // Starting at the verge makes the result 0 when there are no paths or all are farther off.
    float nearest = kVerge;
    for (const Strip& path : paths) nearest = std::min(nearest, path.DistanceFromEdge(point));
    return 1 - glm::smoothstep(-kVerge, kVerge, nearest);
}

float SeaFloor::Hills(Vec2 point, float hillSize, std::uint32_t channel) const {
    return Noise(point / hillSize, static_cast<std::uint32_t>(seed) * kChannelCount + channel);
}

}  // namespace zarv
