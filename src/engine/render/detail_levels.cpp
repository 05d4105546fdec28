/*
 * Builds a mesh's coarser forms once and finds them again by the mesh's address. The table holds
 * the original only weakly, so it does not keep a mesh alive.
 */
#include "engine/render/detail_levels.h"

#include "engine/core/static.h"
#include "engine/render/mesh_simplifier.h"

namespace zarv {
namespace {

/// How far each level strays, as a share of the mesh's radius.
constexpr std::array<float, DetailLevels::kCount> kErrors{0, 0.01f, 0.02f, 0.035f, 0.06f, 0.1f, 0.17f};

Static<std::unordered_map<const Mesh*, DetailLevels>> known;

}  // namespace

DetailLevels::DetailLevels(const std::shared_ptr<const Mesh>& mesh) : original(mesh) {
    MeshSimplifier simplifier(*mesh);
    triangles[0] = mesh->TriangleCount();
    for (int level = 1; level < kCount; ++level) {
        // The same simplifier carries on from the level before, so the errors have to rise from
        // level to level.
        simplifier.SimplifyTo(kErrors[level] * mesh->bounds.radius);
        coarser[level - 1] = std::make_shared<const Mesh>(simplifier.ToMesh());
        triangles[level] = simplifier.TriangleCount();
    }
}

const DetailLevels& DetailLevels::Of(const std::shared_ptr<const Mesh>& mesh) {
    const auto found = known->find(mesh.get());
    // A new mesh may get the address of a freed one, so a match counts only while its original
    // lives.
    if (found != known->end() && !found->second.original.expired()) return found->second;
    // Has to come before emplace, which would otherwise keep a dead entry under the same key.
    std::erase_if(*known, [](const auto& entry) { return entry.second.original.expired(); });
    return known->emplace(mesh.get(), DetailLevels(mesh)).first->second;
}

int DetailLevels::LevelWithin(float shareOfRadius) {
    // A share of 0.03 lies between 0.02 and 0.035 and gives level 2. Shares must not be negative,
    // or the result is -1.
    return static_cast<int>(std::ranges::upper_bound(kErrors, shareOfRadius) - kErrors.begin()) - 1;
}

}  // namespace zarv
