#include "engine/navigation/crowd_grid.h"

#include <algorithm>
#include <utility>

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
    if (widest <= 0) {
        entries.clear();
        return false;
    }
    // Two discs that overlap are at most two of the widest radii apart, so they lie in the same or in next cells.
    const float newSide = 2 * widest;
    const auto cellOf = [newSide](Vec2 centre) {
        return CellKey(CellIndex(centre.x, newSide), CellIndex(centre.y, newSide));
    };
    if (std::exchange(side, newSide) != newSide || entries.size() != discs.size()) {
        // Other cells, or other discs: every index from 0 to the count is in the entries once, or must be.
        entries.clear();
        for (int index = 0; index < std::ssize(discs); ++index)
            entries.push_back({cellOf(discs[index].centre), index, discs[index]});
        std::ranges::sort(entries);
        return true;
    }
    // Those that stay in their cells keep their order among themselves; the others are sorted apart.
    moved.clear();
    auto kept = entries.begin();
    for (const Entry& entry : entries) {
        const Disc& disc = discs[entry.disc];
        const std::int64_t cell = cellOf(disc.centre);
        if (cell == entry.cell) {
            *kept++ = {cell, entry.disc, disc};
        } else {
            moved.push_back({cell, entry.disc, disc});
        }
    }
    if (moved.empty()) return true;
    entries.erase(kept, entries.end());
    std::ranges::sort(moved);
    merged.resize(entries.size() + moved.size());
    std::ranges::merge(entries, moved, merged.begin());
    std::swap(entries, merged);
    return true;
}

}  // namespace zarv
