#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>

#include "engine/navigation/footprint.h"
#include "engine/navigation/mesh_islands.h"
#include "engine/navigation/navigation_path.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace zarv {

struct MeshPoint {
    Vec3 position;
    PolygonId polygon = 0;
};

/// The polygons that lead from one point to another.
struct MeshRoute {
    std::vector<PolygonId> polygons;
    /// The destination, or the nearest that can be reached.
    Vec3 end;
    bool complete = false;
};

/// The walkable ground of the whole world as a grid of Detour tiles. Game code goes through `Navigation`.
class NavigationMesh {
public:
    static constexpr int kLongestRoute = 256;

    NavigationMesh();
    ~NavigationMesh();

    /// Makes the mesh match the footprints. Only tiles whose footprints changed are baked again.
    void Rebuild(std::span<const Footprint> footprints, float newClearance);
    /// Changes whenever a tile does, or the mesh grows; polygon ids from before may then be stale.
    int Revision() const { return revision; }

    /// The nearest point of the ground within a box of those half extents.
    std::optional<MeshPoint> Nearest(Vec3 position, Vec3 reach) const;
    /// The ground that something at that position stands on or, failing that, is next to.
    std::optional<MeshPoint> Locate(Vec3 position) const;
    MeshRoute FindRoute(MeshPoint from, MeshPoint to) const;
    NavigationPath FindPath(MeshPoint from, MeshPoint to) const;
    /// The last corner of `FindPath`'s path when that is complete, found without the work on the corners before it.
    std::optional<Vec3> CompletePathEnd(MeshPoint from, MeshPoint to) const;
    /// Whether `FindRoute` would find a complete route. Ground on another island is told at once, without the search
    /// that would go through every polygon of this one to find it out.
    bool Reaches(MeshPoint from, MeshPoint to) const;

    dtNavMeshQuery& Query() const { return *query; }
    const dtQueryFilter& Filter() const { return *filter; }

private:
    using TileKey = std::pair<int, int>;
    using Tiles = std::map<TileKey, std::vector<Footprint>>;

    static Tiles SortIntoTiles(std::span<const Footprint> footprints, float margin);
    /// Moves the tiles into a mesh of room for that many, if this one has too little.
    void MakeRoom(std::size_t tileCount);
    void ReplaceTile(TileKey key, std::span<const Footprint> footprints);
    bool FindStraightRoute(MeshPoint from, MeshPoint to, std::vector<PolygonId>& polygons) const;
    /// The route that the search finds, where no straight one leads.
    MeshRoute SearchRoute(MeshPoint from, MeshPoint to) const;
    /// Found again on first use after the mesh changes.
    const MeshIslands& Islands() const;
    /// The path along the route's portals, every corner kept.
    NavigationPath FindCorners(MeshPoint from, MeshPoint to) const;
    void SkipNeedlessCorners(std::vector<Vec3>& corners) const;

    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
    std::unique_ptr<dtQueryFilter> filter;
    Tiles tiles;
    /// The mesh has room for 2 to the power of this many tiles.
    int tileBits = 0;
    float clearance = 0;
    int revision = 0;
    mutable MeshIslands islands;
    mutable int islandsRevision = -1;
};

}  // namespace zarv
