#include "engine/navigation/crowd_grid.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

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
        for (int disc = 0; disc < crowd.discs; ++disc)
            discs.push_back({crowd.middle + Vec2(along(random), along(random)), size(random)});
        const Pairs expected = OverlapsOneByOne(discs);
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(OverlapsByGrid(grid, discs), expected) << crowd.discs << " discs spread over " << crowd.spread;
    }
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
