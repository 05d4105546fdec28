#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace zarv::inline Calvane::inline Utilities {

/// Each coordinate is drawn by itself.
Vec3 RandomizeValues(float least, float most);
Color ConvertSystemColorToEngineColor(std::array<std::uint8_t, 4> rgba);
/// "999", "1.50K". Thousands are its only unit; amounts of currency have `ToCurrencyFormat`.
std::string FormatNumber(double value);

constexpr Color SetAlphaValue(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

}  // namespace zarv::inline Calvane::inline Utilities
