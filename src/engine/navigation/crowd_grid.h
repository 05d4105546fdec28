#pragma once

#include <cstdint>
#include <span>
#include <tuple>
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
    /// A disc in its cell. The walk over the pairs reads only these, one after another.
    struct Entry {
        std::int64_t cell;
        int disc;
        Disc shape;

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

    std::vector<Entry> entries;
    /// The width of the cells of `entries`.
    float side = 0;
    /// Only kept to spare allocations in every call.
    std::vector<Entry> moved;
    std::vector<Entry> merged;
};

template <class Overlap>
void CrowdGrid::ForEachOverlap(std::span<const Disc> discs, Overlap&& overlap) {
    if (!Sort(discs)) return;
    const auto tryPair = [&](const Entry& first, const Entry& second) {
        const Vec2 apart = first.shape.centre - second.shape.centre;
        const float reach = first.shape.radius + second.shape.radius;
        if (glm::dot(apart, apart) < reach * reach) overlap(first.disc, second.disc);
    };
    // The cells come in order, row by row, so the first of the three cells below each one moves only forward.
    auto below = entries.begin();
    for (auto group = entries.begin(); group != entries.end();) {
        const std::int64_t key = group->cell;
        auto end = group;
        while (end != entries.end() && end->cell == key) ++end;
        const std::int64_t row = key >> 32;
        const std::int64_t column = (key & 0xffffffff) - kColumnOffset;
        // The cell itself, then the half of its neighbours that come after it, so that each pair is met once: the
        // next cell in the row, and the three in the row below.
        for (auto one = group; one != end; ++one) {
            for (auto other = one + 1; other != end; ++other) tryPair(*one, *other);
        }
        for (auto other = end; other != entries.end() && other->cell == key + 1; ++other) {
            for (auto one = group; one != end; ++one) tryPair(*one, *other);
        }
        const std::int64_t firstBelow = CellKey(column - 1, row + 1);
        const std::int64_t lastBelow = CellKey(column + 1, row + 1);
        while (below != entries.end() && below->cell < firstBelow) ++below;
        for (auto other = below; other != entries.end() && other->cell <= lastBelow; ++other) {
            for (auto one = group; one != end; ++one) tryPair(*one, *other);
        }
        group = end;
    }
}

}  // namespace zarv
