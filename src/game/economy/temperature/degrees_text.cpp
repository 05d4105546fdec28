#include "game/economy/temperature/degrees_text.h"

#include <cmath>

#include <fmt/format.h>

namespace zarv {

namespace {

constexpr float kHalf = 0.5f;

}  // namespace

bool DegreesText::Update(float degrees) {
    // Strictly within half a degree of the number shown, every rounding to nearest gives that number: only a value
    // halfway may round either way, and it is written out.
    if (kept && std::signbit(degrees) == negative && std::abs(degrees - whole) < kHalf) return false;
    std::string next = fmt::format("{:.0f}°C", degrees);
    whole = std::round(degrees);
    negative = std::signbit(degrees);
    kept = std::abs(degrees - whole) < kHalf;
    if (next == text) return false;
    text = std::move(next);
    return true;
}

}  // namespace zarv
