#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "driver/percentiles.h"

namespace zarv {
namespace {

TEST(TallyTest, KnowsThePercentilesToHalfABin) {
    // Frames of a game at rest and in a busy spell, with a few slow ones far out.
    std::mt19937 random(7);
    std::lognormal_distribution<float> frames(0.f, 0.6f);
    std::vector<float> samples;
    Tally tally;
    for (int i = 0; i < 50000; ++i) {
        const float milliseconds = i % 997 == 0 ? 40 + frames(random) * 30 : frames(random);
        samples.push_back(milliseconds);
        tally.Add(milliseconds);
    }
    std::ranges::sort(samples);
    const Percentiles summary = tally.Summary();
    constexpr float kHalfBin = Tally::kBinMilliseconds / 2;
    EXPECT_NEAR(summary.median, samples[samples.size() / 2], kHalfBin);
    EXPECT_NEAR(summary.p99, samples[samples.size() * 99 / 100], kHalfBin);
    EXPECT_EQ(summary.max, samples.back());
}

TEST(TallyTest, NothingCountedIsZeroAndTheLongestBoundEveryFigure) {
    const Percentiles none = Tally().Summary();
    EXPECT_EQ(none.median, 0);
    EXPECT_EQ(none.max, 0);

    // One time, in the middle of its bin's range or beyond the last bin, is every figure.
    for (const float milliseconds : {0.f, 0.001f, 1.234f, 250.f, 4000.f}) {
        Tally tally;
        tally.Add(milliseconds);
        const Percentiles one = tally.Summary();
        EXPECT_EQ(one.max, milliseconds);
        EXPECT_LE(one.median, milliseconds + Tally::kBinMilliseconds / 2) << milliseconds;
        EXPECT_EQ(one.p99, one.median) << milliseconds;
    }
}

}  // namespace
}  // namespace zarv
