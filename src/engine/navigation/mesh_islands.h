#pragma once

#include <cstdint>
#include <vector>

class dtNavMesh;
class dtQueryFilter;

namespace zarv {

using PolygonId = unsigned int;

/// The mesh's polygons gathered into islands: ground joined by links, each way, between polygons that a route may
/// enter. No route leaves its island, so a search for ground on another one need not be run to find that it fails; an
/// island may be larger than what a route can reach, never smaller.
class MeshIslands {
public:
    /// Gathers the polygons of the mesh as it is now. Ids of before are then forgotten.
    void Find(const dtNavMesh& mesh, const dtQueryFilter& filter);
    /// Whether no route joins the two polygons, which must be of the mesh as it was found.
    bool Apart(const dtNavMesh& mesh, PolygonId first, PolygonId second) const;

private:
    /// The place of a polygon among all of the mesh's, or -1 for one that was not found.
    std::int64_t PlaceOf(const dtNavMesh& mesh, PolygonId polygon) const;
    std::uint32_t Root(std::uint32_t place) const;

    /// Per tile of the mesh, the place of its first polygon.
    std::vector<std::uint32_t> firstOfTile;
    std::vector<std::uint32_t> polygonsOfTile;
    /// Per polygon, another of its island, or itself at the island's root.
    mutable std::vector<std::uint32_t> parents;
};

}  // namespace zarv
