#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

    /// Calls `overlap(first, second)` once for each pair of discs that overlap, with the indices of the two; or, when
    /// it takes them, `overlap(first, second, one, other)` with copies of the two discs as well, which the grid has at
    /// hand where the caller would look them up again; or, when it takes `Pairs`, `overlap(pairs)` for the pairs
    /// gathered a few hundred at a time, which come in the same order.
    /// The order of the calls follows the cells and the order of the discs, never their memory or earlier calls: the
    /// cells come in turn, and each of a cell's discs, in order, meets those after it in its cell, then those of the
    /// next cell in the row, then those of the three below, so that every disc meets its partners in one order.
    template <class Overlap>
    void ForEachOverlap(std::span<const Disc> discs, Overlap&& overlap);

    /// How many discs the grid tries at once against one.
    static constexpr std::size_t kLanes = 4;
    /// Pairs that overlap, in the order of the calls, for a caller that works on several side by side, which
    /// `overlap(pairs)` is given instead of each pair: the first and the second disc of each, `count` of them. The
    /// `kLanes` places after the last hold the index 0, so that a caller may read them as whole lanes.
    struct Pairs {
        const int* firsts;
        const int* seconds;
        std::size_t count;
    };

private:
    /// The coordinates, from `low` up to but not including `high`, that fall into one column or row of cells; none
    /// while it has not been found.
    struct Stretch {
        float low = 1;
        float high = 0;

        bool Holds(float coordinate) const { return low <= coordinate && coordinate < high; }
    };

    /// A disc in its cell; its shape is read from the discs of the call.
    struct Entry {
        std::int64_t cell;
        int disc;
        /// The centres of the cell, found once the disc has stayed in it, so that a disc that keeps to its cell is
        /// told so without working out its cell again.
        Stretch across;
        Stretch along;

        /// By cell, then by disc.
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

    /// The rows beside the entries, read once for a call: the compiler cannot tell that the calls for the pairs leave
    /// the vectors alone, and would read them again for every few entries.
    struct Laid {
        const float* xs;
        const float* ys;
        const float* radii;
        const int* discs;
    };
    /// Of the discs `from` to `from + kLanes`, a bit for each that overlaps the disc at `x`, `y` with that radius;
    /// the same sums and comparisons as one at a time.
    static unsigned Overlapping(const Laid& laid, float x, float y, float radius, std::size_t from);
    /// Copies the centres and radii of the discs in the order of the entries, with room after them for a last try, and
    /// finds where each cell's entries start.
    void Lay(std::span<const Disc> discs);

    std::vector<Entry> entries;
    /// Beside the entries: their discs' centres and radii, each in a row of its own, so that a run of entries is read
    /// in lanes, and the discs' indices.
    std::vector<float> xs;
    std::vector<float> ys;
    std::vector<float> radii;
    std::vector<int> laidDiscs;
    /// The first `cellCount` are each cell that holds an entry, in the order of the entries, and where its entries
    /// start; one start more, the number of entries, ends the last cell. The walk steps from cell to cell with these
    /// instead of entry by entry. What lies beyond them means nothing.
    std::vector<std::int64_t> cellKeys;
    std::vector<std::size_t> cellStarts;
    std::size_t cellCount = 0;
    /// The width of the cells of `entries`.
    float side = 0;
    /// The stretches of the columns and rows that have been found for that width.
    std::unordered_map<std::int64_t, Stretch> columnStretches;
    std::unordered_map<std::int64_t, Stretch> rowStretches;
    /// Only kept to spare allocations in every call.
    std::vector<Entry> moved;
    /// The pairs gathered for `overlap(pairs)`, at most `kGathered` at a time, with room for a try's lanes after them:
    /// a try writes each lane to the next place and moves past only those that overlap, so that no lane is looked at
    /// alone.
    static constexpr std::size_t kGathered = 512;
    std::vector<int> gatheredFirsts;
    std::vector<int> gatheredSeconds;
};

inline unsigned CrowdGrid::Overlapping(const Laid& laid, float x, float y, float radius, std::size_t from) {
#if defined(__SSE2__)
    const __m128 apartX = _mm_sub_ps(_mm_set1_ps(x), _mm_loadu_ps(laid.xs + from));
    const __m128 apartY = _mm_sub_ps(_mm_set1_ps(y), _mm_loadu_ps(laid.ys + from));
    const __m128 reach = _mm_add_ps(_mm_set1_ps(radius), _mm_loadu_ps(laid.radii + from));
    const __m128 squared = _mm_add_ps(_mm_mul_ps(apartX, apartX), _mm_mul_ps(apartY, apartY));
    return static_cast<unsigned>(_mm_movemask_ps(_mm_cmplt_ps(squared, _mm_mul_ps(reach, reach))));
#else
    unsigned found = 0;
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
        const float apartX = x - laid.xs[from + lane];
        const float apartY = y - laid.ys[from + lane];
        const float reach = radius + laid.radii[from + lane];
        if (apartX * apartX + apartY * apartY < reach * reach) found |= 1u << lane;
    }
    return found;
#endif
}

template <class Overlap>
void CrowdGrid::ForEachOverlap(std::span<const Disc> discs, Overlap&& overlap) {
    if (!Sort(discs)) return;
    Lay(discs);
    // The entries from `from` to `to` against the entry `one`, which comes first in each call: a few at a time, and
    // those that overlap are called for in the order of the run. Only the last few, short of a whole try, are masked.
    const Laid laid{xs.data(), ys.data(), radii.data(), laidDiscs.data()};
    int* const firsts = gatheredFirsts.data();
    int* const seconds = gatheredSeconds.data();
    std::size_t gathered = 0;
    // Hands over what has been gathered. The places after the last pair may hold discs of an earlier call, which had
    // more than this one, so they are set to the first disc.
    const auto hand = [&] {
        if constexpr (std::is_invocable_v<Overlap&, const Pairs&>) {
            for (std::size_t lane = 0; lane < kLanes; ++lane) firsts[gathered + lane] = seconds[gathered + lane] = 0;
            overlap(Pairs{firsts, seconds, gathered});
            gathered = 0;
        }
    };
    const auto tryRun = [&, laid](std::size_t one, std::size_t from, std::size_t to) {
        const float x = laid.xs[one];
        const float y = laid.ys[one];
        const float radius = laid.radii[one];
        const int disc = laid.discs[one];
        const auto call = [&](std::size_t first, unsigned found) {
            if constexpr (std::is_invocable_v<Overlap&, const Pairs&>) {
                if (gathered + kLanes > kGathered) hand();
                for (std::size_t lane = 0; lane < kLanes; ++lane) {
                    firsts[gathered] = disc;
                    seconds[gathered] = laid.discs[first + lane];
                    gathered += found >> lane & 1;
                }
            } else {
                for (; found != 0; found &= found - 1) {
                    const std::size_t other = first + static_cast<std::size_t>(std::countr_zero(found));
                    if constexpr (std::is_invocable_v<Overlap&, int, int, const Disc&, const Disc&>) {
                        overlap(disc, laid.discs[other], Disc{{x, y}, radius},
                                Disc{{laid.xs[other], laid.ys[other]}, laid.radii[other]});
                    } else {
                        overlap(disc, laid.discs[other]);
                    }
                }
            }
        };
        std::size_t first = from;
        for (; first + kLanes <= to; first += kLanes) call(first, Overlapping(laid, x, y, radius, first));
        if (first < to) call(first, Overlapping(laid, x, y, radius, first) & ((1u << (to - first)) - 1));
    };
    // The cells come in order, row by row, so the first of the three cells below each one moves only forward. They
    // are stepped through cell by cell, with their entries found from where each cell starts.
    const std::int64_t* const keys = cellKeys.data();
    const std::size_t* const starts = cellStarts.data();
    const std::size_t cells = cellCount;
    std::size_t below = 0;
    for (std::size_t cell = 0; cell < cells; ++cell) {
        const std::int64_t key = keys[cell];
        const std::size_t end = starts[cell + 1];
        const std::int64_t row = key >> 32;
        const std::int64_t column = (key & 0xffffffff) - kColumnOffset;
        // The cell itself, then the half of its neighbours that come after it, so that each pair is met once: the
        // next cell in the row, and the three in the row below, which lie side by side among the entries.
        const std::size_t nextEnd = cell + 1 < cells && keys[cell + 1] == key + 1 ? starts[cell + 2] : end;
        const std::int64_t firstBelow = CellKey(column - 1, row + 1);
        const std::int64_t lastBelow = CellKey(column + 1, row + 1);
        while (below < cells && keys[below] < firstBelow) ++below;
        std::size_t belowEnd = below;
        while (belowEnd < cells && keys[belowEnd] <= lastBelow) ++belowEnd;
        // Each of the cell's discs against its neighbours' in a run: every disc still meets its partners in the order
        // of before, its own cell's, the next cell's and then those below, though two pairs that share no disc may
        // come the other way round. The next cell's entries follow the cell's own, so the two are one run.
        const std::size_t belowFrom = starts[below];
        const std::size_t belowTo = starts[belowEnd];
        for (std::size_t one = starts[cell]; one < end; ++one) {
            tryRun(one, one + 1, nextEnd);
            tryRun(one, belowFrom, belowTo);
        }
    }
    if constexpr (std::is_invocable_v<Overlap&, const Pairs&>) {
        if (gathered > 0) hand();
    }
}

}  // namespace zarv
