/*
 * Holds the walkable ground as Detour tiles and answers point, route and path queries on it. A
 * rebuild sorts the footprints by tile, compares them with those of the last one, and bakes and
 * swaps in just the tiles that differ. A query takes points already snapped to a polygon, tries a
 * straight ray before the polygon search, and draws the corners through the polygons found. The
 * revision rises with each replaced tile and with growth: polygon ids belong to the revision they
 * were found in, and the island cache is refreshed by it.
 */
#include "engine/navigation/navigation_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <utility>

#include "engine/core/errors.h"
#include "engine/navigation/tile_record.h"

namespace zarv {
namespace {

// A polygon id holds the tile and the polygon in 22 bits, leaving the 10 bits of salt that Detour asks for. Both seas
// together take some 400 tiles, and Detour keeps some 100 bytes for every tile that there may be: the mesh starts with
// room for 1,024 and doubles it whenever the ground needs more, taking the bits from the polygons of a tile.
constexpr int kIdBits = 22;
constexpr int kFirstTileBits = 10;
constexpr int kMostPolygonBits = 10;
constexpr int kLeastPolygonBits = 6;
constexpr int kSearchNodes = 4096;
constexpr int kMostCorners = 128;
constexpr Vec3 kUnderfootReach(0.01f, 10, 0.01f);
constexpr Vec3 kNearbyReach(8, 10, 8);
constexpr Vec3 kCornerReach(0.1f, 1, 0.1f);

// Rounds down rather than toward zero: half a tile below the origin is in tile -1, where a cast
// alone would put it in tile 0 with its mirror image.
int TileIndex(float coordinate) {
    return static_cast<int>(std::floor(coordinate / kNavigationTileSize));
}

// 10 to 12 tile bits leave a tile the full 10 polygon bits, or 1,024 polygons; 13 leave 9, and 16
// leave 6, the least that `MakeRoom` accepts.
int PolygonBits(int tileBits) {
    return std::min(kMostPolygonBits, kIdBits - tileBits);
}

std::unique_ptr<dtNavMesh> EmptyMesh(int tileBits) {
    auto mesh = std::make_unique<dtNavMesh>();
    const dtNavMeshParams parameters{
        {0, 0, 0}, kNavigationTileSize, kNavigationTileSize, 1 << tileBits, 1 << PolygonBits(tileBits)};
    if (dtStatusFailed(mesh->init(&parameters))) {
        throw InvalidOperationError("The navigation mesh could not be created");
    }
    return mesh;
}

/// Hands the data to the mesh, or frees it and throws. A tile of more polygons than an id can tell apart would give
/// ids of the next tile's.
void AddTile(dtNavMesh& mesh, int tileBits, unsigned char* data, int size) {
    if (reinterpret_cast<const dtMeshHeader*>(data)->polyCount > 1 << PolygonBits(tileBits)) {
        dtFree(data);
        throw InvalidOperationError("A tile of the walkable ground has too many polygons for the navigation mesh");
    }
    if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        // Detour owns the data only once the tile is added; after a failure it is still ours to
        // free.
        dtFree(data);
        throw InvalidOperationError("The walkable ground is too large for the navigation mesh");
    }
}

}  // namespace

NavigationMesh::NavigationMesh()
    : mesh(EmptyMesh(kFirstTileBits)),
      query(std::make_unique<dtNavMeshQuery>()),
      filter(std::make_unique<dtQueryFilter>()),
      tileBits(kFirstTileBits) {
    if (dtStatusFailed(query->init(mesh.get(), kSearchNodes))) {
        throw InvalidOperationError("The navigation mesh could not be created");
    }
}

void NavigationMesh::MakeRoom(std::size_t tileCount) {
    // Starts from the present size, so the mesh never shrinks; 1,025 tiles take 11 bits, which is
    // room for 2,048.
    int bits = tileBits;
    while ((std::size_t{1} << bits) < tileCount) ++bits;
    if (bits == tileBits) return;
    if (PolygonBits(bits) < kLeastPolygonBits) {
        throw InvalidOperationError("The walkable ground is too large for the navigation mesh");
    }
    std::unique_ptr<dtNavMesh> larger = EmptyMesh(bits);
    // Detour gives tiles by index publicly only through a const mesh.
    const dtNavMesh& smaller = *mesh;
    for (int index = 0; index < smaller.getMaxTiles(); ++index) {
        const dtMeshTile* tile = smaller.getTile(index);
        if (tile->header == nullptr) continue;
        // The old mesh frees its tiles' data when it is destroyed, so the larger one needs a copy
        // of its own, from Detour's allocator because Detour frees it.
        auto* copy = static_cast<unsigned char*>(dtAlloc(tile->dataSize, DT_ALLOC_PERM));
        std::copy_n(tile->data, tile->dataSize, copy);
        AddTile(*larger, bits, copy, tile->dataSize);
    }
    mesh = std::move(larger);
    tileBits = bits;
    // The query still points at the mesh just destroyed until it is bound to the new one.
    if (dtStatusFailed(query->init(mesh.get(), kSearchNodes))) {
        throw InvalidOperationError("The navigation mesh could not be created");
    }
    // Every polygon has a new id.
    ++revision;
}

NavigationMesh::~NavigationMesh() = default;

NavigationMesh::Tiles NavigationMesh::SortIntoTiles(std::span<const Footprint> footprints, float margin) {
    // Half the diagonal of a tile grown by the margin. No point of the grown tile is farther from
    // its centre, so a footprint that touches it is not missed, though one just off a corner may
    // be listed needlessly. A tile 10 wide with a margin of 1 gives 6 * sqrt(2), about 8.5.
    const float tileReach = glm::length(Vec2(kNavigationTileSize / 2 + margin));
    Tiles sorted;
    for (const Footprint& footprint : footprints) {
        const Vec2 min = footprint.Min() - margin;
        const Vec2 max = footprint.Max() + margin;
        for (int z = TileIndex(min.y); z <= TileIndex(max.y); ++z) {
            for (int x = TileIndex(min.x); x <= TileIndex(max.x); ++x) {
                const Vec2 centre = (Vec2(x, z) + 0.5f) * kNavigationTileSize;
                if (footprint.SignedDistance(centre) <= tileReach) sorted[{x, z}].push_back(footprint);
            }
        }
    }
    return sorted;
}

void NavigationMesh::Rebuild(std::span<const Footprint> footprints, float newClearance) {
    const bool clearanceChanged = std::exchange(clearance, newClearance) != newClearance;
    const Tiles before = std::exchange(tiles, SortIntoTiles(footprints, TileMargin(clearance)));
    MakeRoom(tiles.size());
    // Tiles that lost their last footprint go before new ones come, so that the mesh never holds
    // more tiles than `MakeRoom` has just counted.
    for (const auto& [key, old] : before) {
        if (!tiles.contains(key)) ReplaceTile(key, {});
    }
    for (const auto& [key, current] : tiles) {
        const auto old = before.find(key);
        // A new clearance changes every bake even where the footprints are equal. The lists are
        // compared in order, so the same footprints in another order are baked again too.
        if (clearanceChanged || old == before.end() || old->second != current) ReplaceTile(key, current);
    }
}

void NavigationMesh::ReplaceTile(TileKey key, std::span<const Footprint> footprints) {
    const auto [x, z] = key;
    ++revision;
    if (const dtTileRef old = mesh->getTileRefAt(x, z, 0)) mesh->removeTile(old, nullptr, nullptr);
    const BakedTile tile = TileRecord::Shipped().Bake(x, z, footprints, clearance);
    // A bake without data leaves this place in the grid empty.
    if (tile.data) AddTile(*mesh, tileBits, tile.data, tile.size);
}

std::optional<MeshPoint> NavigationMesh::Nearest(Vec3 position, Vec3 reach) const {
    MeshPoint found;
    // The polygon stays 0 when nothing is found, and is tested first, so that the position is then
    // not read.
    query->findNearestPoly(&position.x, &reach.x, filter.get(), &found.polygon, &found.position.x);
    // Detour tests the reach against the polygons' bounds only.
    if (found.polygon == 0 || glm::any(glm::greaterThan(glm::abs(found.position - position), reach))) return {};
    return found;
}

std::optional<MeshPoint> NavigationMesh::Locate(Vec3 position) const {
    // The narrow column goes first, so that ground below wins over ground beside: something 5
    // above its floor and 2 from a ledge stays with the floor, where the wide box could pick the
    // ledge.
    const std::optional<MeshPoint> underfoot = Nearest(position, kUnderfootReach);
    return underfoot ? underfoot : Nearest(position, kNearbyReach);
}

bool NavigationMesh::FindStraightRoute(MeshPoint from, MeshPoint to, std::vector<PolygonId>& polygons) const {
    std::array<PolygonId, kLongestRoute> crossed;
    float hitAt = 0;
    Vec3 wallNormal;
    int count = 0;
    query->raycast(from.polygon, &from.position.x, &to.position.x, filter.get(), &hitAt, &wallNormal.x, crossed.data(),
                   &count, kLongestRoute);
    polygons.assign(crossed.begin(), crossed.begin() + count);
    // A destination on the very edge of the ground can count as a wall hit just short of 1; ending
    // in its polygon is enough. After false, the polygons are just those the ray crossed, and
    // callers discard them.
    return count > 0 && (hitAt >= 1 || polygons.back() == to.polygon);
}

MeshRoute NavigationMesh::FindRoute(MeshPoint from, MeshPoint to) const {
    MeshRoute route{.end = to.position, .complete = true};
    return FindStraightRoute(from, to, route.polygons) ? route : SearchRoute(from, to);
}

bool NavigationMesh::Reaches(MeshPoint from, MeshPoint to) const {
    std::vector<PolygonId> crossed;
    if (FindStraightRoute(from, to, crossed)) return true;
    // From cheapest to dearest: the ray, the island lookup, then the full search.
    return !Islands().Apart(*mesh, from.polygon, to.polygon) && SearchRoute(from, to).complete;
}

const MeshIslands& NavigationMesh::Islands() const {
    // The cache starts at -1 and the revision at 0, so the first use always fills it.
    if (std::exchange(islandsRevision, revision) != revision) islands.Find(*mesh, *filter);
    return islands;
}

MeshRoute NavigationMesh::SearchRoute(MeshPoint from, MeshPoint to) const {
    MeshRoute route{.end = to.position, .complete = true};
    // Filled with the start's polygon, so that a search that returns nothing still leaves a route
    // of that one polygon.
    route.polygons.assign(kLongestRoute, from.polygon);
    int count = 0;
    query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, filter.get(), route.polygons.data(),
                    &count, kLongestRoute);
    route.polygons.resize(std::max(count, 1));
    route.complete = route.polygons.back() == to.polygon;
    // The search ended short of the destination, so the end is pulled onto the last polygon
    // reached.
    if (!route.complete) query->closestPointOnPoly(route.polygons.back(), &to.position.x, &route.end.x, nullptr);
    return route;
}

NavigationPath NavigationMesh::FindPath(MeshPoint from, MeshPoint to) const {
    NavigationPath path = FindCorners(from, to);
    SkipNeedlessCorners(path.corners);
    return path;
}

std::optional<Vec3> NavigationMesh::CompletePathEnd(MeshPoint from, MeshPoint to) const {
    // Skipping corners never moves the last one.
    const NavigationPath path = FindCorners(from, to);
    if (path.status != PathStatus::Complete || path.corners.empty()) return {};
    return path.corners.back();
}

NavigationPath NavigationMesh::FindCorners(MeshPoint from, MeshPoint to) const {
    const MeshRoute route = FindRoute(from, to);
    NavigationPath path{std::vector<Vec3>(kMostCorners), route.complete ? PathStatus::Complete : PathStatus::Partial};
    int count = 0;
    // Detour writes packed floats straight into the corners, three to each, and the vector is then
    // cut to the number written.
    query->findStraightPath(&from.position.x, &route.end.x, route.polygons.data(),
                            static_cast<int>(route.polygons.size()), &path.corners.front().x, nullptr, nullptr, &count,
                            kMostCorners);
    path.corners.resize(count);
    return path;
}

/// A route over square tiles bends at tile corners in open water; a line of sight shows which bends are real.
void NavigationMesh::SkipNeedlessCorners(std::vector<Vec3>& corners) const {
    std::vector<PolygonId> crossed;
    for (size_t middle = 1; middle + 1 < corners.size();) {
        const Vec3 heading = corners[middle + 1] - corners[middle - 1];
        // Steps off the corner, where a ray could catch on the wall, by less than the reach: 0.05
        // for a heading of length 1, 0.09 for 9. The added 1 also keeps two equal corners from
        // dividing by zero.
        const Vec3 offTheCorner = corners[middle - 1] + heading * (kCornerReach.x / (1 + glm::length(heading)));
        const auto before = Nearest(offTheCorner, kCornerReach);
        const auto after = Nearest(corners[middle + 1], kCornerReach);
        if (before && after && FindStraightRoute(*before, *after, crossed)) {
            // `middle` stays, as the next corner has moved into its place: of A, B, C, D, once A
            // sees C and B goes, C is tested between A and D.
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(middle));
        } else {
            ++middle;
        }
    }
}

}  // namespace zarv
