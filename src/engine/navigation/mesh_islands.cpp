/*
 * Groups the polygons of a Detour mesh into connected sets with a union-find forest, so that two
 * polygons can be told apart without a path search. Find numbers the polygons of all tiles in one
 * sequence and then merges along their links; Apart compares the roots of two numbers. The
 * numbering and the forest describe the mesh as it was when Find ran, so Find must run again once
 * the mesh's tiles change.
 */
#include "engine/navigation/mesh_islands.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <numeric>

namespace zarv {

void MeshIslands::Find(const dtNavMesh& mesh, const dtQueryFilter& filter) {
    const int tileCount = mesh.getMaxTiles();
    firstOfTile.assign(static_cast<std::size_t>(tileCount), 0);
    polygonsOfTile.assign(static_cast<std::size_t>(tileCount), 0);
    std::uint32_t total = 0;
    // The numbering is finished before any link is followed, because a link may lead to a later
    // tile, whose first place PlaceOf needs. Tiles of 3, 0 and 2 polygons start at 0, 3 and 3, so
    // polygon 1 of the last has place 4.
    for (int t = 0; t < tileCount; ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        firstOfTile[static_cast<std::size_t>(t)] = total;
        if (tile == nullptr || tile->header == nullptr) continue;
        polygonsOfTile[static_cast<std::size_t>(t)] = static_cast<std::uint32_t>(tile->header->polyCount);
        total += static_cast<std::uint32_t>(tile->header->polyCount);
    }
    parents.resize(total);
    std::iota(parents.begin(), parents.end(), 0U);
    for (int t = 0; t < tileCount; ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (tile == nullptr || tile->header == nullptr) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& polygon = tile->polys[p];
            const std::uint32_t place = firstOfTile[static_cast<std::size_t>(t)] + static_cast<std::uint32_t>(p);
            for (unsigned int link = polygon.firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
                const dtPolyRef neighbour = tile->links[link].ref;
                const dtMeshTile* neighbourTile = nullptr;
                const dtPoly* neighbourPolygon = nullptr;
                if (neighbour == 0 ||
                    dtStatusFailed(mesh.getTileAndPolyByRef(neighbour, &neighbourTile, &neighbourPolygon))) {
                    continue;
                }
                // A search steps only onto polygons that its filter lets in, by their flags; the one it starts on need
                // not be.
                if ((neighbourPolygon->flags & filter.getIncludeFlags()) == 0 ||
                    (neighbourPolygon->flags & filter.getExcludeFlags()) != 0) {
                    continue;
                }
                const std::int64_t other = PlaceOf(mesh, static_cast<PolygonId>(neighbour));
                if (other < 0) continue;
                const std::uint32_t first = Root(place);
                const std::uint32_t second = Root(static_cast<std::uint32_t>(other));
                // The lower root becomes the parent, so parents never point to a higher place and
                // no cycle can form. The merge ignores the link's direction, which can only make
                // an island larger.
                if (first != second) parents[std::max(first, second)] = std::min(first, second);
            }
        }
    }
}

bool MeshIslands::Apart(const dtNavMesh& mesh, PolygonId first, PolygonId second) const {
    const std::int64_t one = PlaceOf(mesh, first);
    const std::int64_t other = PlaceOf(mesh, second);
    // A polygon that was not found is left to the search.
    if (one < 0 || other < 0) return false;
    // Different roots prove that there is no route; equal roots prove nothing, as a link may be
    // one-way.
    return Root(static_cast<std::uint32_t>(one)) != Root(static_cast<std::uint32_t>(other));
}

std::int64_t MeshIslands::PlaceOf(const dtNavMesh& mesh, PolygonId polygon) const {
    unsigned int salt = 0;
    unsigned int tile = 0;
    unsigned int index = 0;
    mesh.decodePolyId(polygon, salt, tile, index);
    // An empty tile slot has a count of 0, so every index into it is refused.
    if (tile >= polygonsOfTile.size() || index >= polygonsOfTile[tile]) return -1;
    return static_cast<std::int64_t>(firstOfTile[tile]) + index;
}

// Although const, this rewrites parents, so calls on one object must not overlap across threads.
// With the chain 4, 3, 1, 0, a walk from 4 points 4 at 1, steps to 1 and then reaches 0.
std::uint32_t MeshIslands::Root(std::uint32_t place) const {
    while (parents[place] != place) {
        // Halving the path keeps later walks short.
        parents[place] = parents[parents[place]];
        place = parents[place];
    }
    return place;
}

}  // namespace zarv
