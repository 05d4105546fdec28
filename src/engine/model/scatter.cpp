/*
 * Draws scenery straight from shared recipe meshes, with no object for each piece. The first
 * `Submit` lays everything out and stores it in square chunks; later calls only test each chunk's
 * bounds and queue the pieces of those in sight.
 */
#include "engine/model/scatter.h"

#include <cmath>
#include <glm/gtx/transform.hpp>

#include "engine/model/recipe.h"
#include "engine/render/render_queue.h"
#include "engine/scene/transform.h"

namespace zarv {
namespace {

constexpr float kChunkSize = 16;
constexpr float kRimWidth = 1.5f;

// Scales, then turns, then moves. The placement's second coordinate is z.
Mat4 ToMatrix(const Placement& placement) {
    return glm::translate(Vec3(placement.position.x, 0, placement.position.y)) *
           glm::rotate(glm::radians(placement.headingDegrees), kUp) * glm::scale(Vec3(placement.scale));
}

}  // namespace

void Scatter::Submit(RenderQueue& queue) {
    if (!chunks) chunks = LayOut();

    Material material;
    for (const Chunk& chunk : *chunks) {
        if (!queue.IsVisible(chunk.bounds)) continue;
        for (const Piece& piece : chunk.pieces) {
            material.color = piece.color;
            // The phase is only the fraction of a cycle, so it stays small however long the time
            // runs: time 10.3 at frequency 2 gives 20.6, hence 0.6.
            queue.AddMesh({.mesh = piece.mesh,
                           .localToWorld = piece.localToWorld,
                           .material = &material,
                           .motionPhase = static_cast<float>(std::fmod(queue.time * piece.mesh->motion.frequency, 1)),
                           .shadow = piece.shadow});
        }
    }
}

std::vector<Scatter::Chunk> Scatter::LayOut() const {
    const Mat4 toWorld = GetTransform().WorldMatrix();
    const Shore shore(GetTransform().Root(), GetTransform().Position());
    const Shore ownShore = within ? Shore(*within, GetTransform().Position()) : Shore();
    RandomStream layerSeeds(static_cast<std::uint64_t>(seed));
    std::map<std::pair<int, int>, Chunk> chunkAt;
    for (const ScatterLayer& layer : layers) {
        // Each layer gets a stream of its own, so changing how much one layer draws leaves the
        // others as they were.
        for (const Placement& placement : layer.Place(RandomStream(layerSeeds.Next()), keepClear, shore)) {
            if (within && ownShore.Distance(placement.position) > kRimWidth) continue;
            Recipe& recipe = Recipe::Load(layer.models[placement.model]);
            const Piece piece{recipe.WholeMesh(), toWorld * ToMatrix(placement),
                              (layer.color * placement.shade).WithAlpha(1), recipe.Shadow()};
            // A recipe without shapes has no mesh; it must be skipped before the bounds are read.
            if (!piece.mesh) continue;

            // Floor keeps the chunks equal on both sides of zero: 15 is in cell 0, 16 in cell 1
            // and -1 in cell -1. Cells are counted in the scatter's own space, not the world's.
            const glm::ivec2 cell(glm::floor(placement.position / kChunkSize));
            const BoundingSphere bounds = piece.mesh->bounds.Transformed(piece.localToWorld);
            Chunk& chunk = chunkAt[{cell.x, cell.y}];
            // The first piece sets the bounds; joining it to those of a new chunk would take in a
            // sphere that no piece fills.
            chunk.bounds = chunk.pieces.empty() ? bounds : chunk.bounds.Joined(bounds);
            chunk.pieces.push_back(piece);
        }
    }

    std::vector<Chunk> laidOut;
    for (auto& [cell, chunk] : chunkAt) laidOut.push_back(std::move(chunk));
    return laidOut;
}

}  // namespace zarv
