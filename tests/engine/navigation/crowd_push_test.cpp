/*
 * Holds the batched crowd pushes to the answers of the single-pair `Push`, bit for bit. The first
 * test lays hand-picked and random pairs into lanes and compares each lane with its own `Push`
 * call. The second compares the sums that `AddPushes` gathers from a grid kept between frames with
 * sums built pair by pair from a fresh grid. Floats are compared as bit patterns, because `==`
 * takes 0 and -0 for equal and a NaN for unequal to itself.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_world.h"
#include "support/walking_crowds.h"

namespace zarv {
namespace {

// The arguments of one `Push` call; the crowd test forms `reach` by adding the radii of two discs.
struct Pair {
    Vec2 centre;
    Vec2 other;
    float reach;
};

/// Works the pairs out four at a time, from every lane in turn, and checks each against `Push` to the bit.
void ExpectPushesOfEachAlone(const std::vector<Pair>& cases) {
    constexpr std::size_t kLanes = NavigationAgent::CrowdPairs::kLanes;
    // Moving the start on by one case puts each case once into each lane, and the remainder wraps
    // the last windows round to the front: with 4,015 cases and four lanes, start 4,014 takes
    // cases 4,014, 0, 1 and 2. An empty list skips the loop, so no remainder by zero is taken.
    for (std::size_t start = 0; start < cases.size(); ++start) {
        NavigationAgent::CrowdPairs pairs{};
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            const Pair& pair = cases[(start + lane) % cases.size()];
            pairs.centreX[lane] = pair.centre.x;
            pairs.centreY[lane] = pair.centre.y;
            pairs.otherX[lane] = pair.other.x;
            pairs.otherY[lane] = pair.other.y;
            pairs.reach[lane] = pair.reach;
        }
        const NavigationAgent::CrowdPushes pushes = NavigationAgent::Pushes(pairs);
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            const Pair& pair = cases[(start + lane) % cases.size()];
            const std::optional<Vec3> push = NavigationAgent::Push(pair.centre, pair.other, pair.reach);
            // The shift binds tighter than `&`, so this reads the lane's own bit of the mask:
            // 0b0101 marks lanes 0 and 2.
            const bool pushed = (pushes.pushed >> lane & 1) != 0;
            const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
            ASSERT_EQ(pushed, push.has_value()) << pair.centre.x << ", " << pair.centre.y << " from " << pair.other.x
                                                << ", " << pair.other.y << " within " << pair.reach;
            // A lane whose bit is clear may hold anything in x, y and z, so these are compared for
            // pushed lanes alone.
            if (!push) continue;
            EXPECT_EQ(bits(pushes.x[lane]), bits(push->x)) << pair.centre.x << ", " << pair.centre.y;
            EXPECT_EQ(bits(pushes.y[lane]), bits(push->y)) << pair.centre.x << ", " << pair.centre.y;
            EXPECT_EQ(bits(pushes.z[lane]), bits(push->z)) << pair.centre.x << ", " << pair.centre.y;
        }
    }
}

TEST(CrowdPushes, FourAtATimeGiveTheBitsOfEachAlone) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    // A quarter of the largest float keeps the distance between huge and -huge finite, at half the
    // largest float, while the square of that distance overflows to infinity.
    const float huge = std::numeric_limits<float>::max() / 4;
    // Shared centres, signed zeros, discs that just touch or just miss, and coordinates so small or so large that
    // the squares vanish or overflow.
    std::vector<Pair> cases{{{0, 0}, {0, 0}, 1},
                            {{-0.f, 0}, {0, -0.f}, 1},
                            {{3, -2}, {3, -2}, 0.5f},
                            {{0, 0}, {1, 0}, 1},
                            {{0, 0}, {0, -1}, 1},
                            {{0, 0}, {std::nextafter(1.f, 0.f), 0}, 1},
                            {{0, 0}, {std::nextafter(1.f, 2.f), 0}, 1},
                            {{3, 4}, {0, 0}, 5},
                            {{tiny, 0}, {0, tiny}, tiny},
                            {{tiny, -tiny}, {0, 0}, 1},
                            {{1e-20f, 0}, {0, 1e-20f}, 1e-19f},
                            {{huge, 0}, {-huge, 0}, huge},
                            {{huge, huge}, {huge, huge}, 1},
                            {{1e19f, 1e19f}, {0, 0}, 1e20f},
                            {{-5000.25f, 3000.5f}, {-5000.5f, 3000.25f}, 1.4f}};
    // And many crowded pairs of every kind of size and place.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> exponent(-12, 12);
    std::uniform_real_distribution<float> unit(-1, 1);
    for (int pair = 0; pair < 4000; ++pair) {
        const float scale = std::exp2(exponent(random));
        const Vec2 centre = Vec2(unit(random), unit(random)) * scale * 100.f;
        const float reach = (unit(random) + 1.5f) * scale;
        // The offset spans up to one reach on each axis, a square around the centre, so pairs near
        // its corners lie up to 1.41 reaches apart and miss, while the others overlap.
        cases.push_back({centre, centre + Vec2(unit(random), unit(random)) * reach, reach});
    }
    ExpectPushesOfEachAlone(cases);
}

TEST(CrowdPushes, AddedUpFromTheGridsRunsGiveTheBitsOfEachPairInTurn) {
    // Crowds of every density, from a grid kept as they walk, with discs on one point and on the edges of the reach:
    // each disc's push is that of `Push` for each of its pairs, added in the order of the pairs.
    const std::array edges{CrowdGrid::Disc{{0, 0}, 0.5f}, CrowdGrid::Disc{{0, 0}, 0.5f}, CrowdGrid::Disc{{1, 0}, 0.5f},
                           CrowdGrid::Disc{{0, std::nextafter(1.f, 0.f)}, 0.5f}};
    CrowdGrid kept;
    WalkCrowds(7, edges, [&](int count, int frame, const std::vector<CrowdGrid::Disc>& discs) {
        std::vector<Vec3> expected(discs.size(), Vec3(0));
        CrowdGrid fresh;
        // Float addition depends on its order, so the sums agree to the bit only if the kept grid
        // yields a disc's pairs in the same order as this fresh one, which has no earlier frame to
        // lean on.
        fresh.ForEachOverlap(discs, [&](int first, int second) {
            const CrowdGrid::Disc& one = discs[static_cast<std::size_t>(first)];
            const CrowdGrid::Disc& other = discs[static_cast<std::size_t>(second)];
            const std::optional<Vec3> push = NavigationAgent::Push(one.centre, other.centre, one.radius + other.radius);
            if (!push) return;
            expected[static_cast<std::size_t>(first)] += *push;
            expected[static_cast<std::size_t>(second)] -= *push;
        });
        std::vector<Vec3> pushes(discs.size(), Vec3(0));
        NavigationWorld::AddPushes(kept, discs, pushes);
        const auto bits = [](Vec3 push) {
            return std::array{std::bit_cast<std::uint32_t>(push.x), std::bit_cast<std::uint32_t>(push.y),
                              std::bit_cast<std::uint32_t>(push.z)};
        };
        int pushed = 0;
        for (std::size_t disc = 0; disc < discs.size(); ++disc) {
            EXPECT_EQ(bits(pushes[disc]), bits(expected[disc]))
                << count << " discs, frame " << frame << ", disc " << disc;
            pushed += expected[disc] == Vec3(0) ? 0 : 1;
        }
        // Guards against a frame without overlaps, which would pass by comparing zeros with zeros.
        EXPECT_GE(pushed, 2);
    });
}

}  // namespace
}  // namespace zarv
