#include "engine/navigation/crowd_grid.h"

#include <algorithm>

namespace zarv {
namespace {

/// Far beyond any level, and small enough that a neighbour's index cannot overflow.
constexpr float kFarthestCell = 1 << 30;

std::int64_t CellIndex(float coordinate, float side) {
    return static_cast<std::int64_t>(std::floor(std::clamp(coordinate / side, -kFarthestCell, kFarthestCell)));
}

}  // namespace

bool CrowdGrid::Sort(std::span<const Disc> discs) {
    float widest = 0;
    for (const Disc& disc : discs) widest = std::max(widest, disc.radius);
    entries.clear();
    if (widest <= 0) return false;
    // Two discs that overlap are at most two of the widest radii apart, so they lie in the same or in next cells.
    const float side = 2 * widest;
    for (int index = 0; index < std::ssize(discs); ++index) {
        const Vec2 centre = discs[index].centre;
        entries.push_back({CellKey(CellIndex(centre.x, side), CellIndex(centre.y, side)), index});
    }
    std::ranges::sort(entries);
    return true;
}

}  // namespace zarv
