#include "engine/navigation/crowd_grid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

namespace zarv {
namespace {

/// Far beyond any level, and small enough that a neighbour's index cannot overflow.
constexpr float kFarthestCell = 1 << 30;

std::int64_t CellIndex(float coordinate, float side) {
    return static_cast<std::int64_t>(std::floor(std::clamp(coordinate / side, -kFarthestCell, kFarthestCell)));
}

}  // namespace

CrowdGrid::Stretch CrowdGrid::FindStretch(std::int64_t index, float side) {
    // Far out the floats are too sparse for cells, and the clamp would join them.
    constexpr std::int64_t kFarthestStretch = std::int64_t{1} << 20;
    if (index <= -kFarthestStretch || index >= kFarthestStretch) return {};
    // A cell's index never falls as its coordinate grows, so the first coordinate of a cell is found from near its
    // edge by stepping one float at a time, down until below the cell and then up into it.
    const auto firstOf = [side](std::int64_t wanted) -> std::optional<float> {
        constexpr int kMostSteps = 64;
        float at = static_cast<float>(wanted) * side;
        for (int step = 0; CellIndex(at, side) >= wanted; ++step) {
            if (step == kMostSteps) return std::nullopt;
            at = std::nextafter(at, -std::numeric_limits<float>::infinity());
        }
        for (int step = 0; CellIndex(at, side) < wanted; ++step) {
            if (step == kMostSteps) return std::nullopt;
            at = std::nextafter(at, std::numeric_limits<float>::infinity());
        }
        return at;
    };
    const std::optional<float> low = firstOf(index);
    const std::optional<float> high = firstOf(index + 1);
    if (!low || !high) return {};
    return {*low, *high};
}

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
    const bool resized = std::exchange(side, newSide) != newSide;
    if (resized) {
        columnStretches.clear();
        rowStretches.clear();
    }
    if (resized || entries.size() != discs.size()) {
        // Other cells, or other discs: every index from 0 to the count is in the entries once, or must be.
        entries.clear();
        for (int index = 0; index < std::ssize(discs); ++index) entries.push_back({cellOf(discs[index].centre), index});
        std::ranges::sort(entries);
        return true;
    }
    const auto stretchOf = [this](std::unordered_map<std::int64_t, Stretch>& found, std::int64_t index) {
        const auto [at, isNew] = found.try_emplace(index);
        if (isNew) at->second = FindStretch(index, side);
        return at->second;
    };
    // Those that stay in their cells keep their order among themselves; the others are sorted apart.
    moved.clear();
    auto kept = entries.begin();
    for (const Entry& entry : entries) {
        const Disc& disc = discs[entry.disc];
        if (entry.across.Holds(disc.centre.x) && entry.along.Holds(disc.centre.y)) {
            *kept++ = entry;
            continue;
        }
        const std::int64_t cell = cellOf(disc.centre);
        if (cell == entry.cell) {
            // It has stayed for a frame, and is likely to stay for more.
            const std::int64_t row = cell >> 32;
            const std::int64_t column = (cell & 0xffffffff) - kColumnOffset;
            *kept++ = {cell, entry.disc, stretchOf(columnStretches, column), stretchOf(rowStretches, row)};
        } else {
            moved.push_back({cell, entry.disc});
        }
    }
    if (moved.empty()) return true;
    entries.erase(kept, entries.end());
    // No two entries are equal, so putting those that moved in their places gives what a merge would. They are put
    // from the last on: each is found among the entries that stayed, and those after it shift up past the ones still
    // to come, all at once, so that every entry is moved once and only the moved ones are compared.
    std::ranges::sort(moved);
    std::ptrdiff_t unplaced = std::ssize(entries);
    entries.resize(entries.size() + moved.size());
    auto placed = entries.end();
    for (auto entry = moved.rbegin(); entry != moved.rend(); ++entry) {
        const auto at = std::upper_bound(entries.begin(), entries.begin() + unplaced, *entry);
        placed = std::move_backward(at, entries.begin() + unplaced, placed);
        *--placed = *entry;
        unplaced = at - entries.begin();
    }
    return true;
}

void CrowdGrid::Lay(std::span<const Disc> discs) {
    // Past the last entry, room for the lanes of a last try, which it masks out.
    const std::size_t count = entries.size() + kLanes - 1;
    xs.resize(count, 0);
    ys.resize(count, 0);
    radii.resize(count, 0);
    laidDiscs.resize(count, 0);
    gatheredFirsts.resize(kGathered + kLanes);
    gatheredSeconds.resize(kGathered + kLanes);
    // A cell is written at every entry and kept only where one starts: a branch for each would be taken this way and
    // that where most cells hold a disc or two.
    cellKeys.resize(entries.size());
    cellStarts.resize(entries.size() + 1);
    std::size_t cells = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const int disc = entries[index].disc;
        const Disc& shape = discs[static_cast<std::size_t>(disc)];
        xs[index] = shape.centre.x;
        ys[index] = shape.centre.y;
        radii[index] = shape.radius;
        laidDiscs[index] = disc;
        const std::int64_t cell = entries[index].cell;
        cellKeys[cells] = cell;
        cellStarts[cells] = index;
        cells += index == 0 || cell != entries[index - 1].cell ? 1 : 0;
    }
    cellStarts[cells] = entries.size();
    cellCount = cells;
}

}  // namespace zarv
