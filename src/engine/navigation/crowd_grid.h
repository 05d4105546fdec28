#pragma once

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
    /// Sorts the discs into cells; returns false when none has any width.
    bool Sort(std::span<const Disc> discs);

    std::vector<Entry> entries;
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
            for (auto other = one + 1; other != end; ++other) tryPair(one->disc, other->disc);
        }
        for (auto other = end; other != entries.end() && other->cell == key + 1; ++other) {
            for (auto one = group; one != end; ++one) tryPair(one->disc, other->disc);
        }
        const std::int64_t firstBelow = CellKey(column - 1, row + 1);
        const std::int64_t lastBelow = CellKey(column + 1, row + 1);
        while (below != entries.end() && below->cell < firstBelow) ++below;
        for (auto other = below; other != entries.end() && other->cell <= lastBelow; ++other) {
            for (auto one = group; one != end; ++one) tryPair(one->disc, other->disc);
        }
        group = end;
    }
}

}  // namespace zarv
