#pragma once

#include <span>
#include <string>

#include "engine/navigation/footprint.h"

namespace zarv {

inline constexpr float kNavigationCellSize = 0.25f;
inline constexpr int kCellsPerTile = 64;
inline constexpr float kNavigationTileSize = kNavigationCellSize * kCellsPerTile;

/// Detour's data for one tile, allocated with Detour's allocator. Empty where nothing can be walked.
struct BakedTile {
    unsigned char* data = nullptr;
    int size = 0;
};

/// A tile's bytes, with its data given back to Detour's allocator.
std::string TakeBytes(BakedTile tile);

/// How far outside a tile a footprint can lie and still shape it.
float TileMargin(float clearance);

/// Bakes the tile at that place of the grid, keeping `clearance` units away from every edge of the ground.
BakedTile BakeTile(int tileX, int tileZ, std::span<const Footprint> footprints, float clearance);

}  // namespace zarv
