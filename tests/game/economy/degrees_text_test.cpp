#include <cmath>
#include <limits>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/economy/temperature/degrees_text.h"

namespace zarv {
namespace {

// Walked in order, so that each value is read against the one before it: a hair's rise and fall about a whole number,
// the values on either side of a halfway mark and the mark itself, both sides of nought, and a value that is no number.
TEST(DegreesText, ReadsEveryValueAsTheFormatWouldWhateverCameBefore) {
    const float below = std::nextafter(30.5f, 0.f);
    const float above = std::nextafter(30.5f, 100.f);
    const std::vector<float> walk = {
        24,     24.2f,  24.4999f, 24.5f, 24.5f, 24.4999f, 25.5f,
        26.49f, 26.5f,  below,    30.5f, above, below,    31.5f,
        31.f,   32.49f, 0.3f,     -0.3f, -0.2f, -0.49f,   -0.5f,
        -0.51f, -0.f,   0.f,      0.4f,  87.f,  1e9f,     std::numeric_limits<float>::quiet_NaN(),
        45.f,   45.1f};
    DegreesText degrees;
    std::string shown;
    for (const float value : walk) {
        const std::string expected = fmt::format("{:.0f}°C", value);
        EXPECT_EQ(degrees.Update(value), expected != shown) << value << " after " << shown;
        shown = expected;
        EXPECT_EQ(degrees.Text(), expected) << value;
    }
}

}  // namespace
}  // namespace zarv
