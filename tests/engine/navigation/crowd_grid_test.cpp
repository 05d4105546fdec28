#include "engine/navigation/crowd_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "support/walking_crowds.h"

namespace zarv {
namespace {

using Pairs = std::set<std::pair<int, int>>;

Pairs OverlapsByGrid(CrowdGrid& grid, const std::vector<CrowdGrid::Disc>& discs) {
    Pairs found;
    grid.ForEachOverlap(discs, [&](int first, int second) {
        const bool isNew = found.insert(std::minmax(first, second)).second;
        EXPECT_TRUE(isNew) << "the pair " << first << ", " << second << " came twice";
    });
    return found;
}

Pairs OverlapsOneByOne(const std::vector<CrowdGrid::Disc>& discs) {
    Pairs found;
    for (int first = 0; first < std::ssize(discs); ++first) {
        for (int second = first + 1; second < std::ssize(discs); ++second) {
            const float reach = discs[first].radius + discs[second].radius;
            if (glm::distance(discs[first].centre, discs[second].centre) < reach) found.insert({first, second});
        }
    }
    return found;
}

TEST(CrowdGrid, FindsEveryOverlapOnceAcrossCellsSignsAndSizes) {
    // Crowds of mixed sizes, packed and sparse, on both sides of the axes where cells change sign, and far out.
    struct Crowd {
        int discs;
        float spread;
        Vec2 middle;
        float smallest;
        float widest;
    };
    const std::vector<Crowd> crowds{{300, 20, {0, 0}, 0.3f, 1.2f},
                                    {300, 4, {-1, -1}, 0.5f, 0.5f},
                                    {200, 200, {-5000, 3000}, 0.1f, 6},
                                    {50, 1e-3f, {2, -2}, 0.2f, 0.4f}};
    std::mt19937 random(7);
    CrowdGrid grid;
    for (const Crowd& crowd : crowds) {
        std::uniform_real_distribution<float> along(-crowd.spread, crowd.spread);
        std::uniform_real_distribution<float> size(crowd.smallest, crowd.widest);
        std::vector<CrowdGrid::Disc> discs;
        discs.reserve(crowd.discs);
        for (int disc = 0; disc < crowd.discs; ++disc)
            discs.push_back({crowd.middle + Vec2(along(random), along(random)), size(random)});
        const Pairs expected = OverlapsOneByOne(discs);
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(OverlapsByGrid(grid, discs), expected) << crowd.discs << " discs spread over " << crowd.spread;
    }
}

std::vector<std::pair<int, int>> CallsInOrder(CrowdGrid& grid, const std::vector<CrowdGrid::Disc>& discs) {
    std::vector<std::pair<int, int>> calls;
    grid.ForEachOverlap(discs, [&](int first, int second) { calls.emplace_back(first, second); });
    return calls;
}

TEST(CrowdGrid, AGridKeptFromFrameToFrameFollowsAWalkingCrowd) {
    // One grid over the frames of a crowd that walks, most within their cells and some into others, while a few jump
    // far, one grows wider than all and the crowd loses and gains members: each frame, the same calls in the same
    // order as from a new grid, and the same pairs as comparing every two.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-15, 15);
    std::uniform_real_distribution<float> step(-0.3f, 0.3f);
    std::vector<CrowdGrid::Disc> discs;
    for (int disc = 0; disc < 400; ++disc) discs.push_back({{place(random), place(random)}, 1.2f});
    CrowdGrid kept;
    for (int frame = 0; frame < 40; ++frame) {
        for (CrowdGrid::Disc& disc : discs) disc.centre += Vec2(step(random), step(random));
        if (frame % 7 == 3) discs[frame].centre = -discs[frame].centre;
        if (frame == 10) discs[5].radius = 2;
        if (frame == 12) discs[5].radius = 1.2f;
        if (frame == 20) discs.erase(discs.begin() + 17);
        if (frame == 30) discs.push_back({{0, 0}, 0.8f});
        CrowdGrid fresh;
        const auto calls = CallsInOrder(kept, discs);
        ASSERT_EQ(calls, CallsInOrder(fresh, discs)) << "frame " << frame;
        Pairs pairs;
        for (const auto [first, second] : calls) pairs.insert(std::minmax(first, second));
        EXPECT_EQ(pairs, OverlapsOneByOne(discs)) << "frame " << frame;
    }
}

TEST(CrowdGrid, AKeptGridTellsACellsEdgeToTheLastFloat) {
    // A disc that steps over the edges of cells one float at a time, where the division by the side rounds, with a
    // neighbour that comes first in the calls only while the two share a cell: a grid kept from step to step calls
    // them as a new one does on every float, going and coming back.
    struct Edge {
        float radius;
        float column;
        float row;
    };
    for (const Edge edge : {Edge{0.35f, 3, 0}, Edge{0.35f, -5, 2}, Edge{0.5f, 1, -1}, Edge{0.15f, 1200, 7}}) {
        const float side = 2 * edge.radius;
        const float x = edge.column * side;
        const float y = (edge.row + 0.5f) * side;
        std::vector<CrowdGrid::Disc> discs{{{x, y}, edge.radius}, {{x - 0.4f * side, y}, edge.radius}};
        CrowdGrid kept;
        std::vector<float> walk;
        float at = x;
        for (int step = 0; step < 40; ++step) at = std::nextafter(at, -INFINITY);
        for (int step = 0; step < 80; ++step) walk.push_back(at = std::nextafter(at, INFINITY));
        for (int step = 0; step < 80; ++step) walk.push_back(at = std::nextafter(at, -INFINITY));
        std::set<std::vector<std::pair<int, int>>> orders;
        for (const float stepX : walk) {
            discs[0].centre.x = stepX;
            CrowdGrid fresh;
            const auto calls = CallsInOrder(kept, discs);
            ASSERT_EQ(calls, CallsInOrder(fresh, discs)) << "at " << stepX << " by the edge of column " << edge.column;
            orders.insert(calls);
        }
        EXPECT_EQ(orders.size(), 2u) << "the walk should cross the edge of column " << edge.column;
    }
}

TEST(CrowdGrid, CallsComeCellByCellWithTheCellsDiscFirst) {
    // The pushes add up in the order of the calls, and push the first of a pair one way and the second the other, so
    // both the order and which disc comes first are the walk's: its own cell first, then the next cell in the row,
    // then the three below, each of the cell's discs against those of its neighbours in turn.
    CrowdGrid grid;
    // Cells of side 1: discs 0 and 1 share a cell, 2 is in the next one, 4 and 3 are in the row below.
    const std::vector<CrowdGrid::Disc> scattered{
        {{0.1f, 0.1f}, 0.5f}, {{0.3f, 0.2f}, 0.5f}, {{1.2f, 0.1f}, 0.5f}, {{0.5f, 1.1f}, 0.5f}, {{-0.4f, 1.2f}, 0.5f}};
    EXPECT_EQ(CallsInOrder(grid, scattered), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {1, 3}, {4, 3}}));
    // A cell more crowded than a run is tried at once, with a neighbour that reaches only some of it.
    std::vector<CrowdGrid::Disc> packed;
    for (int disc = 0; disc < 19; ++disc) packed.push_back({{0.02f * static_cast<float>(disc), 0.5f}, 0.5f});
    packed.push_back({{1.21f, 0.5f}, 0.5f});
    std::vector<std::pair<int, int>> expected;
    for (int first = 0; first < 19; ++first) {
        for (int second = first + 1; second < 19; ++second) expected.emplace_back(first, second);
        if (1.21f - 0.02f * static_cast<float>(first) < 1) expected.emplace_back(first, 19);
    }
    EXPECT_EQ(CallsInOrder(grid, packed), expected);
    // Two discs in a cell, two in the next and two below, each reaching all the others: the first of the cell meets
    // all its neighbours before the second does, and every disc meets its own partners cell by cell, in their order.
    const std::vector<CrowdGrid::Disc> paired{{{0.4f, 0.4f}, 0.5f}, {{0.6f, 0.5f}, 0.5f}, {{1.1f, 0.4f}, 0.5f},
                                              {{1.2f, 0.6f}, 0.5f}, {{0.4f, 1.1f}, 0.5f}, {{0.6f, 1.2f}, 0.5f}};
    const auto calls = CallsInOrder(grid, paired);
    ASSERT_GE(calls.size(), 9u);
    EXPECT_EQ(
        std::vector(calls.begin(), calls.begin() + 9),
        (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}));
    const auto partnersOf = [&](int disc) {
        std::vector<int> partners;
        for (const auto& [first, second] : calls) {
            if (first == disc || second == disc) partners.push_back(first == disc ? second : first);
        }
        return partners;
    };
    EXPECT_EQ(partnersOf(1), (std::vector<int>{0, 2, 3, 4, 5}));
    EXPECT_EQ(partnersOf(3), (std::vector<int>{0, 1, 2, 4, 5}));
    EXPECT_EQ(partnersOf(5), (std::vector<int>{0, 1, 2, 3, 4}));
}

/// The walk one disc and one partner at a time: the cells by row and then column, and each disc of a cell against the
/// later ones of its cell, those of the next cell in the row and those of the three below, each in their order.
std::vector<std::pair<int, int>> CallsOneByOne(const std::vector<CrowdGrid::Disc>& discs) {
    float widest = 0;
    for (const CrowdGrid::Disc& disc : discs) widest = std::max(widest, disc.radius);
    const float side = 2 * widest;
    std::map<std::pair<std::int64_t, std::int64_t>, std::vector<int>> cells;
    for (int index = 0; index < std::ssize(discs); ++index) {
        const Vec2 centre = discs[index].centre;
        const auto column = static_cast<std::int64_t>(std::floor(centre.x / side));
        const auto row = static_cast<std::int64_t>(std::floor(centre.y / side));
        cells[{row, column}].push_back(index);
    }
    const auto inCell = [&](std::int64_t row, std::int64_t column) {
        const auto found = cells.find({row, column});
        return found == cells.end() ? std::vector<int>{} : found->second;
    };
    std::vector<std::pair<int, int>> calls;
    for (const auto& [at, members] : cells) {
        const auto [row, column] = at;
        for (std::size_t place = 0; place < members.size(); ++place) {
            std::vector<int> partners(members.begin() + static_cast<std::ptrdiff_t>(place) + 1, members.end());
            for (const auto& [nextRow, nextColumn] : {std::pair{row, column + 1}, std::pair{row + 1, column - 1},
                                                      std::pair{row + 1, column}, std::pair{row + 1, column + 1}}) {
                const std::vector<int> more = inCell(nextRow, nextColumn);
                partners.insert(partners.end(), more.begin(), more.end());
            }
            const CrowdGrid::Disc& one = discs[members[place]];
            for (const int partner : partners) {
                const CrowdGrid::Disc& other = discs[partner];
                const float apartX = one.centre.x - other.centre.x;
                const float apartY = one.centre.y - other.centre.y;
                const float reach = one.radius + other.radius;
                if (apartX * apartX + apartY * apartY < reach * reach) calls.emplace_back(members[place], partner);
            }
        }
    }
    return calls;
}

TEST(CrowdGrid, CallsFollowTheWalkOneByOneInCrowdsOfEveryDensity) {
    // From a disc or two to dozens in a cell, so that the runs tried at once end at every place within a try, with
    // discs on the edges of the reach: the same calls in the same order as the walk one at a time, from a new grid
    // and from one kept as the crowd moves.
    // Two that touch exactly, which do not overlap, and one a float within reach of the first.
    const std::array edges{CrowdGrid::Disc{{0, 0}, 0.5f}, CrowdGrid::Disc{{1, 0}, 0.5f},
                           CrowdGrid::Disc{{0, std::nextafter(1.f, 0.f)}, 0.5f}};
    CrowdGrid kept;
    WalkCrowds(5, edges, [&](int count, int frame, const std::vector<CrowdGrid::Disc>& discs) {
        const auto expected = CallsOneByOne(discs);
        EXPECT_FALSE(expected.empty());
        CrowdGrid fresh;
        EXPECT_EQ(CallsInOrder(fresh, discs), expected) << count << " discs";
        // Told the two discs as well, the same calls, with the discs as they were given, to the bit.
        std::vector<std::pair<int, int>> calls;
        kept.ForEachOverlap(discs,
                            [&](int first, int second, const CrowdGrid::Disc& one, const CrowdGrid::Disc& other) {
                                calls.emplace_back(first, second);
                                const auto bits = [](const CrowdGrid::Disc& disc) {
                                    return std::array{std::bit_cast<std::uint32_t>(disc.centre.x),
                                                      std::bit_cast<std::uint32_t>(disc.centre.y),
                                                      std::bit_cast<std::uint32_t>(disc.radius)};
                                };
                                EXPECT_EQ(bits(one), bits(discs[first]));
                                EXPECT_EQ(bits(other), bits(discs[second]));
                            });
        EXPECT_EQ(calls, expected) << count << " discs, frame " << frame;
    });
}

TEST(CrowdGrid, GatheredPairsAreTheCallsOfTheWalkInTheirOrder) {
    // One grid kept over crowds that grow and shrink, so that a call can follow one with far more discs, and dense
    // enough that the pairs are handed over in several batches: frame after frame, the pairs gathered are those of the
    // walk one at a time, in its order and with its first and second, and every lane read past the last is a disc.
    const std::array edges{CrowdGrid::Disc{{0, 0}, 0.5f}, CrowdGrid::Disc{{0, 0}, 0.5f},
                           CrowdGrid::Disc{{0, std::nextafter(1.f, 0.f)}, 0.5f}};
    CrowdGrid kept;
    const auto gather = [&](const std::vector<CrowdGrid::Disc>& discs) {
        std::vector<std::pair<int, int>> pairs;
        int batches = 0;
        kept.ForEachOverlap(discs, [&](const CrowdGrid::Pairs& gathered) {
            ++batches;
            EXPECT_GT(gathered.count, 0u);
            for (std::size_t pair = 0; pair < gathered.count; ++pair)
                pairs.emplace_back(gathered.firsts[pair], gathered.seconds[pair]);
            for (std::size_t lane = 0; lane < CrowdGrid::kLanes; ++lane) {
                EXPECT_EQ(gathered.firsts[gathered.count + lane], 0);
                EXPECT_EQ(gathered.seconds[gathered.count + lane], 0);
            }
        });
        return std::pair{pairs, batches};
    };
    int mostBatches = 0;
    for (unsigned seed : {5u, 6u}) {
        WalkCrowds(seed, edges, [&](int count, int frame, const std::vector<CrowdGrid::Disc>& discs) {
            const auto [pairs, batches] = gather(discs);
            EXPECT_EQ(pairs, CallsOneByOne(discs)) << count << " discs, frame " << frame;
            Pairs found;
            for (const auto [first, second] : pairs) found.insert(std::minmax(first, second));
            EXPECT_EQ(found, OverlapsOneByOne(discs)) << count << " discs, frame " << frame;
            mostBatches = std::max(mostBatches, batches);
        });
    }
    EXPECT_GE(mostBatches, 3) << "the densest crowd should be handed over in several batches";
    // No pair, no call.
    EXPECT_EQ(gather({{{0, 0}, 1}, {{5, 5}, 1}}).second, 0);
}

TEST(CrowdGrid, DiscsWithoutWidthOrOnOnePointAreHandled) {
    CrowdGrid grid;
    EXPECT_TRUE(OverlapsByGrid(grid, {}).empty());
    EXPECT_TRUE(OverlapsByGrid(grid, {{{0, 0}, 0}, {{0, 0}, 0}}).empty());
    EXPECT_EQ(OverlapsByGrid(grid, {{{1, 1}, 1}, {{1, 1}, 1}, {{1, 1}, 0}}), (Pairs{{0, 1}, {0, 2}, {1, 2}}));
    // Just inside and just outside the reach of a wide disc, from the cell next to it.
    EXPECT_EQ(OverlapsByGrid(grid, {{{0, 0}, 3}, {{3.9f, 0}, 1}, {{0, -4.1f}, 1}}), (Pairs{{0, 1}}));
}

}  // namespace
}  // namespace zarv
