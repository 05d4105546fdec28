#include "engine/model/sea_floor.h"

#include <algorithm>

#include "engine/model/noise.h"
#include "engine/render/render_queue.h"
#include "engine/scene/transform.h"

namespace zarv {
namespace {

// The rows of the grid are bent to run along the ripples, so three rows are enough to draw each one crisply.
constexpr int kColumns = 14;
constexpr int kRows = 36;
constexpr int kRowsPerRipple = 3;
constexpr float kChunkSize = 18;

/// How a ripple's lee side, crest and long slope tilt the light and shade the sand.
constexpr float kRippleTilt[kRowsPerRipple] = {-0.22f, 0.02f, 0.12f};
constexpr float kRippleShade[kRowsPerRipple] = {-0.075f, 0.04f, 0.01f};

constexpr float kDuneSize = 11;
constexpr float kDuneSteepness = 1.3f;
constexpr float kMeanderSize = 7;
constexpr float kMeander = 1.5f;
constexpr float kWiggleSize = 2.4f;
constexpr float kWiggle = 0.3f;
constexpr float kRippleFieldSize = 6;
constexpr float kMottleSize = 4.5f;
constexpr Color kHollowShade{0.9f, 0.87f, 0.82f, 1};

enum Channel : std::uint32_t { kDunes, kMeanders, kWiggles, kRippleFields, kMottles, kChannelCount };

}  // namespace

SeaFloor::SeaFloor() {
    constexpr float kFineRipples = 0.7f;
    GetMaterial().ripples = kFineRipples;
}

void SeaFloor::Describe(Fields& fields) {
    fields("ripples", GetMaterial().ripples);
    fields("size", size)("color", sand)("pathColor", pathColor)("seed", seed)("tints", tints)("paths", paths);
}

void SeaFloor::Submit(RenderQueue& queue) {
    const Mat4 toWorld = GetTransform().WorldMatrix();
    const glm::ivec2 reach(glm::ceil(size / (2 * kChunkSize)));
    const float chunkRadius = glm::length(Vec2(kChunkSize / 2)) + kMeander + kWiggle;
    for (int row = -reach.y; row < reach.y; ++row) {
        for (int column = -reach.x; column < reach.x; ++column) {
            const Vec3 middle = Vec3(column + 0.5f, 0, row + 0.5f) * kChunkSize;
            if (!queue.IsVisible(BoundingSphere{middle, chunkRadius}.Transformed(toWorld))) continue;
            std::shared_ptr<const Mesh>& mesh = chunks[{column, row}];
            if (!mesh) mesh = std::make_shared<const Mesh>(BuildChunk({column, row}));
            queue.AddMesh({.mesh = mesh, .localToWorld = toWorld, .material = &GetMaterial()});
        }
    }
}

Mesh SeaFloor::BuildChunk(glm::ivec2 chunk) const {
    Mesh mesh;
    for (int row = 0; row <= kRows; ++row) {
        for (int column = 0; column <= kColumns; ++column) {
            mesh.vertices.push_back(VertexAt(chunk.x * kColumns + column, chunk.y * kRows + row));
            if (row == kRows || column == kColumns) continue;
            const auto near = static_cast<std::uint32_t>(mesh.vertices.size() - 1);
            const std::uint32_t far = near + kColumns + 1;
            mesh.indices.insert(mesh.indices.end(), {near, far, far + 1, near, far + 1, near + 1});
        }
    }
    mesh.ComputeBounds();
    return mesh;
}

Vertex SeaFloor::VertexAt(int column, int row) const {
    Vec2 point = Vec2(column, row) * kChunkSize / Vec2(kColumns, kRows);
    point.y += Hills(point, kMeanderSize, kMeanders) * kMeander + Hills(point, kWiggleSize, kWiggles) * kWiggle;

    const auto dune = [&](Vec2 offset) { return Hills(point + offset, kDuneSize, kDunes); };
    const float height = dune({0, 0});
    const Vec2 slope = Vec2(dune({1, 0}) - dune({-1, 0}), dune({0, 1}) - dune({0, -1})) * (kDuneSteepness / 2);

    const float trodden = Trodden(point);
    const float rippling = glm::smoothstep(-0.7f, 0.4f, Hills(point, kRippleFieldSize, kRippleFields)) * (1 - trodden);
    const int phase = (row % kRowsPerRipple + kRowsPerRipple) % kRowsPerRipple;

    const float hollow = Clamp01(0.35f - height * 0.6f + Hills(point, kMottleSize, kMottles) * 0.3f);
    const Color ground = GroundColor(point) * Lerp(kWhite, kHollowShade, hollow);
    const Color color = Lerp(ground, pathColor, trodden * 0.7f) * (1 + kRippleShade[phase] * rippling);
    return {.position = {point.x, (height - 1) * kRelief / 2, point.y},
            .normal = glm::normalize(Vec3(-slope.x, 1, -slope.y + kRippleTilt[phase] * rippling)),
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
    return color;
}

float SeaFloor::Trodden(Vec2 point) const {
    constexpr float kVerge = 1.2f;
    float nearest = kVerge;
    for (const Strip& path : paths) nearest = std::min(nearest, path.DistanceFromEdge(point));
    return 1 - glm::smoothstep(-kVerge, kVerge, nearest);
}

float SeaFloor::Hills(Vec2 point, float hillSize, std::uint32_t channel) const {
    return Noise(point / hillSize, static_cast<std::uint32_t>(seed) * kChannelCount + channel);
}

}  // namespace zarv
