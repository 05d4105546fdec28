/*
 * Draws random vectors, turns byte colours into float ones and shortens large numbers for display;
 * the functions share no state.
 */
#include "game/framework/utilities.h"

#include <fmt/format.h>

#include "engine/core/random.h"

namespace zarv::inline Calvane::inline Utilities {

Vec3 RandomizeValues(float least, float most) {
    return {Random::Range(least, most), Random::Range(least, most), Random::Range(least, most)};
}

Color ConvertSystemColorToEngineColor(std::array<std::uint8_t, 4> rgba) {
    return {rgba[0] / 255.f, rgba[1] / 255.f, rgba[2] / 255.f, rgba[3] / 255.f};
}

// From 1000 up the value is divided, so 1500 gives "1.50K" and 1000000 gives "1000.00K"; below
// that, negatives included, it prints as it is.
std::string FormatNumber(double value) {
    return value >= 1000 ? fmt::format("{:.2f}K", value / 1000) : fmt::format("{}", value);
}

}  // namespace zarv::inline Calvane::inline Utilities
