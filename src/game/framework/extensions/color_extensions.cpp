/*
 * Writes colours as hex text and draws random ones, going through HSV when brightness and
 * saturation must stay within limits.
 */
#include "game/framework/extensions/color_extensions.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "game/framework/extensions/number_extensions.h"

namespace zarv::inline Calvane::inline Extensions::RExtensionsColor {
namespace {

constexpr float kDarkestRandomValue = 0.2f;
constexpr float kBrightestRandomValue = 0.6f;
constexpr float kPalestRandomSaturation = 0.65f;

}  // namespace

std::string ToHex(Color color) {
    // Alpha is left out: (1, 0.2, 0) gives "#FF3300".
    return Format("#{0:X2}{1:X2}{2:X2}", RoundToInt(color.r * 255), RoundToInt(color.g * 255),
                  RoundToInt(color.b * 255));
}

Color GetRandomColor() {
    const float red = Random::Value();
    const float blue = Random::Value();
    const float green = Random::Value();
    return {red, green, blue, 1};
}

Color GetRandomHSVColor() {
    // Only the hue of the random colour survives, as value and saturation are drawn again. A grey
    // draw has hue 0 and so turns red.
    RHSV color = HSV(GetRandomColor());
    color.V = Random::Range(kDarkestRandomValue, kBrightestRandomValue);
    color.S = Random::Range(kPalestRandomSaturation, 1.f);
    return color.ToColor();
}

}  // namespace zarv::inline Calvane::inline Extensions::RExtensionsColor
