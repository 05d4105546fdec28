/*
 * Converts colours between RGB and HSV, and mixes them toward black or white.
 */
#include "game/framework/colors.h"

#include <algorithm>

#include "engine/core/math.h"

namespace zarv {
namespace {

constexpr float kHueSectors = 6;

}  // namespace

RHSV RHSV::From(Color color) {
    const auto [low, high] = std::minmax({color.r, color.g, color.b});
    const float chroma = high - low;
    // Grey has no hue, and the divisions below need a chroma and a maximum other than 0.
    if (chroma == 0 || high == 0) return {0, 0, high, color.a};
    const float sector = high == color.r   ? (color.g - color.b) / chroma
                         : high == color.g ? (color.b - color.r) / chroma + 2
                                           : (color.r - color.g) / chroma + 4;
    // Reds that lean to blue have a negative sector, which fract wraps: (1, 0, 0.5) gives -0.5, so
    // a hue of about 0.917.
    return {glm::fract(sector / kHueSectors), chroma / high, high, color.a};
}

Color RHSV::ToColor() const {
    const auto channel = [this](float sectorOffset) {
        const float sector = glm::mod(sectorOffset + H * kHueSectors, kHueSectors);
        return V * (1 - S * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), A};
}

Color RColorExtensions::DarkenSoftenColor(Color color, float percentage, bool isDarker) {
    return Lerp(color, isDarker ? kBlack : kWhite, percentage);
}

Color RColorExtensions::LightenBy(Color color, float percent) {
    // The mix also pulls alpha toward opaque, so the original is put back. At 25 percent a channel
    // of 0.5 becomes 0.625.
    return DarkenSoftenColor(color, percent / 100, false).WithAlpha(color.a);
}

Color RColorExtensions::DarkenBy(Color color, float percent) {
    return DarkenSoftenColor(color, percent / 100, true).WithAlpha(color.a);
}

}  // namespace zarv
