#pragma once

#include <string>

#include "engine/core/color.h"

namespace zarv {

/// A colour as hue, saturation, value and alpha, each from 0 to 1; a value above 1 is kept.
struct RHSV {
    float H = 0;
    float S = 0;
    float V = 0;
    float A = 1;

    static RHSV From(Color color);
    Color ToColor() const;
};

struct ColorHelper {
    static constexpr Color GreenYellow = Color::Hex(0xADFF2F);

    static std::string GreenYellowHtml() { return GreenYellow.ToString(); }
};

inline namespace RColorExtensions {

/// Moves the colour that share of the way to opaque black or white.
Color DarkenSoftenColor(Color color, float percentage, bool isDarker);
/// By a percent from 0 to 100, keeping the alpha.
Color LightenBy(Color color, float percent);
Color DarkenBy(Color color, float percent);

}  // namespace RColorExtensions

}  // namespace zarv
