#pragma once

#include <array>

#include "engine/navigation/navigation_mesh.h"

namespace zarv {

/// A copy of the outline of one polygon of the mesh. Most steps end in the polygon in which they began, and this
/// tells so at a fraction of the cost of asking the mesh.
class LevelPolygon {
public:
    LevelPolygon() = default;
    LevelPolygon(const NavigationMesh& mesh, PolygonId id);

    PolygonId Id() const { return id; }
    /// Whether the point lies over it and off its edges. Never for a polygon that slopes or is not in the mesh.
    bool Surrounds(Vec3 point) const;
    float Height() const { return height; }

private:
    static constexpr int kMostCorners = 6;

    PolygonId id = 0;
    int cornerCount = 0;
    float height = 0;
    /// The corners' x and z, each in a row of its own, so that their edges are tried a few at a time.
    std::array<float, kMostCorners> xs{};
    std::array<float, kMostCorners> zs{};
};

}  // namespace zarv
