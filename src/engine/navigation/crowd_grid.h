#pragma once

#include <cstdint>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace zarv {

/// Finds the pairs among many discs on the ground that overlap, by sorting them into square cells as wide as the
/// widest disc, so that each disc is compared only with those in its own cell and in the cells next to it. The cost
/// follows the number of discs and of their near neighbours, wherever they crowd together.
///
/// Kept from one call to the next, the grid remembers the order of the cells: when the same number of discs comes
/// again, only those that have changed cells are sorted anew and merged back among the others, so that a crowd that
/// walks costs little more than reading it.
class CrowdGrid {
public:
    struct Disc {
        /// On the ground: x and z.
        Vec2 centre;
        float radius = 0;
    };

    /// Calls `overlap(first, second)` once for each pair of discs that overlap, with the indices of the two.
    /// The order of the calls follows the cells and the order of the discs, never their memory or earlier calls.
    template <class Overlap>
    void ForEachOverlap(std::span<const Disc> discs, Overlap&& overlap);

private:
    /// The coordinates, from `low` up to but not including `high`, that fall into one column or row of cells; none
    /// while it has not been found.
    struct Stretch {
        float low = 1;
        float high = 0;

        bool Holds(float coordinate) const { return low <= coordinate && coordinate < high; }
    };

    /// A disc in its cell.
    struct Entry {
        std::int64_t cell;
        int disc;
        Disc shape;
        /// The centres of the cell, found once the disc has stayed in it, so that a disc that keeps to its cell is
        /// told so without working out its cell again.
        Stretch across;
        Stretch along;

        /// By cell, then by disc: the shape does not count.
        friend auto operator<=>(const Entry& first, const Entry& second) {
            return std::tie(first.cell, first.disc) <=> std::tie(second.cell, second.disc);
        }
        friend bool operator==(const Entry& first, const Entry& second) {
            return first.cell == second.cell && first.disc == second.disc;
        }
    };

    /// Rows then columns, in order; a column is kept positive in the low half.
    static constexpr std::int64_t kColumnOffset = std::int64_t{1} << 31;
    static std::int64_t CellKey(std::int64_t column, std::int64_t row) {
        return row * (std::int64_t{1} << 32) + column + kColumnOffset;
    }
    /// Sorts the discs into cells; returns false when none has any width.
    bool Sort(std::span<const Disc> discs);
    /// The coordinates whose cells have that column or row, or none when they cannot be told apart exactly.
    static Stretch FindStretch(std::int64_t index, float side);

    std::vector<Entry> entries;
    /// The width of the cells of `entries`.
    float side = 0;
    /// The stretches of the columns and rows that have been found for that width.
    std::unordered_map<std::int64_t, Stretch> columnStretches;
    std::unordered_map<std::int64_t, Stretch> rowStretches;
    /// Only kept to spare allocations in every call.
    std::vector<Entry> moved;
    std::vector<Entry> merged;
};

template <class Overlap>
void CrowdGrid::ForEachOverlap(std::span<const Disc> discs, Overlap&& overlap) {
    if (!Sort(discs)) return;
    // A cell mostly holds a disc or two, so one disc is tried against the others of a run one at a time, straight from
    // the entries, and each that overlaps is called for at once: the calls come in the order of the run all the same.
    const Entry* const all = entries.data();
    // The entries from `from` to `to` against the entry `one`, which comes first in each call when `oneFirst`.
    const auto tryRun = [all, &overlap](std::size_t one, std::size_t from, std::size_t to, bool oneFirst) {
        const Disc shape = all[one].shape;
        const int disc = all[one].disc;
        for (std::size_t other = from; other < to; ++other) {
            const Disc& otherShape = all[other].shape;
            const float apartX = shape.centre.x - otherShape.centre.x;
            const float apartY = shape.centre.y - otherShape.centre.y;
            const float reach = shape.radius + otherShape.radius;
            if (!(apartX * apartX + apartY * apartY < reach * reach)) continue;
            if (oneFirst) {
                overlap(disc, all[other].disc);
            } else {
                overlap(all[other].disc, disc);
            }
        }
    };
    const std::size_t count = entries.size();
    // The cells come in order, row by row, so the first of the three cells below each one moves only forward.
    std::size_t below = 0;
    for (std::size_t group = 0; group < count;) {
        const std::int64_t key = all[group].cell;
        std::size_t end = group;
        while (end < count && all[end].cell == key) ++end;
        const std::int64_t row = key >> 32;
        const std::int64_t column = (key & 0xffffffff) - kColumnOffset;
        // The cell itself, then the half of its neighbours that come after it, so that each pair is met once: the
        // next cell in the row, and the three in the row below.
        for (std::size_t one = group; one < end; ++one) tryRun(one, one + 1, end, true);
        for (std::size_t other = end; other < count && all[other].cell == key + 1; ++other)
            tryRun(other, group, end, false);
        const std::int64_t firstBelow = CellKey(column - 1, row + 1);
        const std::int64_t lastBelow = CellKey(column + 1, row + 1);
        while (below < count && all[below].cell < firstBelow) ++below;
        for (std::size_t other = below; other < count && all[other].cell <= lastBelow; ++other)
            tryRun(other, group, end, false);
        group = end;
    }
}

}  // namespace zarv
