#pragma once

#include <array>
#include <memory>

#include "engine/render/mesh.h"

namespace zarv {

/// The coarser forms of a mesh. Level 0 is the mesh itself, and each level strays further from it than the last.
class DetailLevels {
public:
    static constexpr int kCount = 7;

    /// Made on first use, and kept for as long as the mesh.
    static const DetailLevels& Of(const std::shared_ptr<const Mesh>& mesh);
    /// The coarsest level whose surface strays by no more than that share of the mesh's radius.
    static int LevelWithin(float shareOfRadius);

    std::shared_ptr<const Mesh> MeshAt(int level) const { return level == 0 ? original.lock() : coarser[level - 1]; }
    int TrianglesAt(int level) const { return triangles[level]; }

private:
    explicit DetailLevels(const std::shared_ptr<const Mesh>& mesh);

    std::weak_ptr<const Mesh> original;
    std::array<std::shared_ptr<const Mesh>, kCount - 1> coarser;
    std::array<int, kCount> triangles{};
};

}  // namespace zarv
