/*
 * Turns the footprints around one tile into the data that Detour loads. BakeTile samples them into
 * a square of cell heights, and Recast makes of that a floor, regions, outlines and polygons,
 * which ToDetour packs. Each stage reads what the one before it wrote, so their order is fixed. A
 * stage that fails throws, while ground with nothing to walk on gives an empty tile.
 */
#include "engine/navigation/tile_baker.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <limits>

#include "engine/core/errors.h"

namespace zarv {
namespace {

constexpr float kCellHeight = 0.05f;
constexpr int kHeadroomCells = 40;
constexpr int kClimbCells = 20;
constexpr int kSpareBorderCells = 2;
constexpr int kSmallestRegionCells = 8;
constexpr int kMergedRegionCells = kCellsPerTile * kCellsPerTile;
constexpr float kOutlineErrorCells = 1.1f;
constexpr unsigned short kWalkableFlag = 1;
constexpr float kNoGround = std::numeric_limits<float>::lowest();

// Rounded up, so that part of a cell counts as a whole one: a clearance of 0.6 is 2.4 cells and
// gives 3, and with the spare cells a border of 5.
int ClearanceCells(float clearance) {
    return static_cast<int>(std::ceil(clearance / kNavigationCellSize));
}

int BorderCells(float clearance) {
    return ClearanceCells(clearance) + kSpareBorderCells;
}

void Require(bool succeeded) {
    if (!succeeded) throw InvalidOperationError("The navigation mesh could not be baked");
}

/// The height of the ground in each cell of a square, row by row.
class HeightGrid {
public:
    HeightGrid(Vec2 origin, int side)
        : origin(origin), side(side), heights(static_cast<std::size_t>(side) * side, kNoGround) {}

    // Crosses each row in leaps, since the distance at one centre also settles the side of its
    // neighbours. At 1.1 units the run is 1 + 4 = 5 cells, the last of them 1 unit away. The
    // leading 1 keeps the loop moving when the distance is 0.
    void Stamp(const Footprint& footprint) {
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side;) {
                const Vec2 centre = origin + (Vec2(column, row) + 0.5f) * kNavigationCellSize;
                const float distance = footprint.SignedDistance(centre);
                // Every cell nearer than the rim lies on the same side of it.
                const int run = 1 + static_cast<int>(std::abs(distance) / kNavigationCellSize);
                const int end = std::min(side, column + run);
                if (distance <= 0) Fill(row, column, end, footprint);
                column = end;
            }
        }
    }

    float At(int column, int row) const { return heights[row * side + column]; }

private:
    void Fill(int row, int first, int end, const Footprint& footprint) {
        for (int column = first; column < end; ++column) {
            float& height = heights[row * side + column];
            height = footprint.blocks ? kNoGround : std::max(height, footprint.height);
        }
    }

    Vec2 origin;
    int side;
    std::vector<float> heights;
};

void Rasterise(rcContext& context, rcHeightfield& field, Vec2 origin, int side, std::span<const Footprint> footprints) {
    HeightGrid grid(origin, side);
    float lowest = std::numeric_limits<float>::max();
    float highest = kNoGround;
    for (const Footprint& footprint : footprints) {
        if (footprint.blocks) continue;
        grid.Stamp(footprint);
        lowest = std::min(lowest, footprint.height);
        highest = std::max(highest, footprint.height);
    }
    // Blockers come second wherever they stand in the list, as ground stamped after them would
    // fill their holes again.
    for (const Footprint& footprint : footprints) {
        if (footprint.blocks) grid.Stamp(footprint);
    }

    const Vec2 end = origin + static_cast<float>(side) * kNavigationCellSize;
    // The field starts one cell under the lowest ground, so that the top of a span one cell thick
    // is the ground itself. With lowest 2 and height 2.5, bottom is 10 and the top 11, and 1.95 +
    // 11 * 0.05 = 2.5.
    const float min[] = {origin.x, lowest - kCellHeight, origin.y};
    const float max[] = {end.x, highest + kCellHeight, end.y};
    Require(rcCreateHeightfield(&context, field, side, side, min, max, kNavigationCellSize, kCellHeight));
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const float height = grid.At(column, row);
            if (height == kNoGround) continue;
            const auto bottom = static_cast<unsigned short>(std::lround((height - lowest) / kCellHeight));
            Require(rcAddSpan(&context, field, column, row, bottom, bottom + 1, RC_WALKABLE_AREA, 1));
        }
    }
}

BakedTile ToDetour(int tileX, int tileZ, rcPolyMesh& polygons, float clearance) {
    if (polygons.npolys == 0) return {};
    // Recast leaves the flags at zero, and Detour's standard filter passes over a polygon with
    // none of the flags it includes.
    std::fill_n(polygons.flags, polygons.npolys, kWalkableFlag);
    dtNavMeshCreateParams parameters{};
    parameters.verts = polygons.verts;
    parameters.vertCount = polygons.nverts;
    parameters.polys = polygons.polys;
    parameters.polyFlags = polygons.flags;
    parameters.polyAreas = polygons.areas;
    parameters.polyCount = polygons.npolys;
    parameters.nvp = polygons.nvp;
    parameters.tileX = tileX;
    parameters.tileY = tileZ;
    std::copy_n(polygons.bmin, 3, parameters.bmin);
    std::copy_n(polygons.bmax, 3, parameters.bmax);
    parameters.walkableHeight = kHeadroomCells * kCellHeight;
    parameters.walkableRadius = clearance;
    parameters.walkableClimb = kClimbCells * kCellHeight;
    parameters.cs = kNavigationCellSize;
    parameters.ch = kCellHeight;
    BakedTile tile;
    // Detour allocates the data and BakedTile frees nothing by itself, so whoever receives the
    // tile has to see to that.
    Require(dtCreateNavMeshData(&parameters, &tile.data, &tile.size));
    return tile;
}

}  // namespace

std::string TakeBytes(BakedTile tile) {
    std::string bytes(reinterpret_cast<const char*>(tile.data), static_cast<std::size_t>(tile.size));
    dtFree(tile.data);
    return bytes;
}

float TileMargin(float clearance) {
    return static_cast<float>(BorderCells(clearance)) * kNavigationCellSize;
}

BakedTile BakeTile(int tileX, int tileZ, std::span<const Footprint> footprints, float clearance) {
    // True of an empty list as well. Rasterise needs one footprint that does not block, or it has
    // no lowest height to measure from.
    if (std::ranges::all_of(footprints, &Footprint::blocks)) return {};

    rcContext context(false);
    const int border = BorderCells(clearance);
    // With a clearance of 0.6, tile (1, -1) starts at (16, -16) less 1.25, which is (14.75,
    // -17.25), and the square is 64 + 2 * 5 = 74 cells wide.
    const Vec2 origin = Vec2(tileX, tileZ) * kNavigationTileSize - TileMargin(clearance);
    rcHeightfield field;
    Rasterise(context, field, origin, kCellsPerTile + 2 * border, footprints);

    rcCompactHeightfield floor;
    Require(rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, field, floor));
    if (floor.spanCount == 0) return {};
    // The rim of the square is eroded like any other edge; the border is wider than the erosion,
    // so that this loss stays outside the tile.
    Require(rcErodeWalkableArea(&context, ClearanceCells(clearance), floor));
    Require(rcBuildRegionsMonotone(&context, floor, border, kSmallestRegionCells, kMergedRegionCells));

    rcContourSet outlines;
    Require(rcBuildContours(&context, floor, kOutlineErrorCells, 0, outlines));
    if (outlines.nconts == 0) return {};
    rcPolyMesh polygons;
    Require(rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons));
    return ToDetour(tileX, tileZ, polygons, clearance);
}

}  // namespace zarv
