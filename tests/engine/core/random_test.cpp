/*
 * Checks that restoring a saved random state replays the same Guid, that a Guid's text parses back
 * to it, and that integer ranges leave out their end.
 */
#include "engine/core/random.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/core/guid.h"

namespace zarv {
namespace {

TEST(RandomTest, ASavedStateReplaysTheSameDraws) {
    Random::Seed(7);
    const RandomStream saved = Random::State();
    const Guid first = Guid::NewGuid();
    EXPECT_NE(Guid::NewGuid(), first);
    Random::SetState(saved);
    EXPECT_EQ(Guid::NewGuid(), first);
    EXPECT_EQ(Guid::Parse(first.ToString()), first);
    EXPECT_EQ(Guid::Parse(first.ToDigits()), first);
    EXPECT_EQ(Guid::TryParse("-" + first.ToDigits()), std::nullopt);
}

TEST(RandomTest, IntegerRangesCoverEveryValueButTheEnd) {
    RandomStream stream(0);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(stream.Range(-2, 2));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(stream.Range(3, 3), 3);
    // The width of this range, 2^32 - 1, does not fit in an int, so subtracting the bounds as ints
    // would overflow.
    EXPECT_LT(stream.Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

}  // namespace
}  // namespace zarv
