/*
 * Turns numbers into display text, rounded values and positions within ranges. Conversions to int
 * go through `Saturate`, and the rounding of doubles narrows them to float and reuses the float
 * versions.
 */
#include "game/framework/extensions/number_extensions.h"

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "game/framework/r_behaviour.h"

namespace zarv::inline Calvane::inline Extensions {

std::string RExtensionsFloat::ConvertFloatToTime(float time) {
    const float minutes = std::floor(time / 60);
    // The seconds are what is left after the whole minutes: 125.7 gives 2 minutes and floor(5.7) =
    // 5, so "02:05".
    return Format("{0:00}:{1:00}", Saturate<int>(minutes), Saturate<int>(std::floor(time - 60 * minutes)));
}

bool RExtensionsFloat::IsInTreshold(float value, float treshold) {
    return -treshold <= value && value <= treshold;
}

int RExtensionsFloat::RoundToInt(float value) {
    return Saturate<int>(RoundHalfEven(value));
}

float RExtensionsFloat::RoundAfterDecimal(float value, int decimalPoint) {
    const float scale = std::pow(10.f, static_cast<float>(decimalPoint));
    // Shifts the wanted digits in front of the point, rounds, and shifts back: 1.25 to one decimal
    // becomes 12.5, then 12, then 1.2.
    return static_cast<float>(RoundHalfEven(value * scale)) / scale;
}

int RExtensionsDouble::RoundToInt(double value) {
    return RExtensionsFloat::RoundToInt(static_cast<float>(value));
}

double RExtensionsDouble::RoundAfterDecimal(double value, int decimalPoint) {
    return RExtensionsFloat::RoundAfterDecimal(static_cast<float>(value), decimalPoint);
}

Vec3 RExtensionsMath::RClamp(Vec3 value, Vec3 minValue, Vec3 maxValue) {
    return glm::clamp(value, minValue, maxValue);
}

double RExtensionsMath::InverseLerp(double min, double max, double value) {
    constexpr double kNarrowestRange = 0.01;
    // The width check also keeps equal bounds from dividing by zero.
    return std::abs(min - max) < kNarrowestRange ? 0 : (value - min) / (max - min);
}

float RExtensionsMath::FMap(float value, float fromLow, float fromHigh, float toLow, float toHigh) {
    return RBehaviour::Fmap(value, fromLow, fromHigh, toLow, toHigh);
}

int RExtensionsMath::FMapToInt(int value, int fromLow, int fromHigh, int toLow, int toHigh) {
    const auto span = [](int low, int high) { return static_cast<double>(high) - low; };
    // The spans are taken in double because the difference of two ints can overflow. Mapping 1
    // from 0..3 to 10..20 gives 1 * 10 / 3 = 3.33 steps, cut to 3, hence 13.
    const double steps = fromLow == fromHigh ? 0 : span(fromLow, value) * span(toLow, toHigh) / span(fromLow, fromHigh);
    return RClamp(Saturate<int>(std::trunc(steps) + toLow), toLow, toHigh);
}

}  // namespace zarv::inline Calvane::inline Extensions
