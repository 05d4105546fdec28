#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace zarv {

/// Finds the pairs among many discs on the ground that overlap, by sorting them into square cells as wide as the
/// widest disc, so that each disc is compared only with those in its own cell and in the cells next to it. The cost
/// follows the number of discs and of their near neighbours, wherever they crowd together.
class CrowdGrid {
public:
    struct Disc {
        /// On the ground: x and z.
        Vec2 centre;
        float radius = 0;
    };

    /// Calls `overlap(first, second)` once for each pair of discs that overlap, with the indices of the two.
    /// The order of the calls follows the cells and the order of the discs, never their memory.
    template <class Overlap>
    void ForEachOverlap(std::span<const Disc> discs, Overlap&& overlap);

private:
    struct Entry {
        std::int64_t cell;
        int disc;

        auto operator<=>(const Entry&) const = default;
    };

    /// Rows then columns, in order; a column is kept positive in the low half.
    static constexpr std::int64_t kColumnOffset = std::int64_t{1} << 31;
    static std::int64_t CellKey(std::int64_t column, std::int64_t row) {
        return row * (std::int64_t{1} << 32) + column + kColumnOffset;
    }
    /// Sorts the discs into cells of that side; returns false when none has any width.
    bool Sort(std::span<const Disc> discs);
    /// The entries of that cell.
    std::span<const Entry> Cell(std::int64_t key) const;

    std::vector<Entry> entries;
    float side = 0;
};

template <class Overlap>
void CrowdGrid::ForEachOverlap(std::span<const Disc> discs, Overlap&& overlap) {
    if (!Sort(discs)) return;
    const auto tryPair = [&](int first, int second) {
        const Disc& a = discs[first];
        const Disc& b = discs[second];
        const Vec2 apart = a.centre - b.centre;
        const float reach = a.radius + b.radius;
        if (glm::dot(apart, apart) < reach * reach) overlap(first, second);
    };
    for (auto group = entries.begin(); group != entries.end();) {
        const std::int64_t key = group->cell;
        const auto end = std::find_if(group, entries.end(), [&](const Entry& entry) { return entry.cell != key; });
        const std::int64_t row = key >> 32;
        const std::int64_t column = (key & 0xffffffff) - kColumnOffset;
        // The cell itself, then the half of its neighbours that come after it, so that each pair is met once.
        for (auto one = group; one != end; ++one) {
            for (auto other = one + 1; other != end; ++other) tryPair(one->disc, other->disc);
        }
        for (const std::int64_t neighbour : {CellKey(column + 1, row), CellKey(column - 1, row + 1),
                                             CellKey(column, row + 1), CellKey(column + 1, row + 1)}) {
            const std::span<const Entry> near = Cell(neighbour);
            for (auto one = group; one != end; ++one) {
                for (const Entry& other : near) tryPair(one->disc, other.disc);
            }
        }
        group = end;
    }
}

}  // namespace zarv
