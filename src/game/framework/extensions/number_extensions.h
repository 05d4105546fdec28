#pragma once

#include <string>
#include <type_traits>

#include "engine/core/math.h"

namespace zarv::inline Calvane::inline Extensions {

inline namespace RExtensionsFloat {

/// Seconds as "mm:ss"; the minutes go past 59.
std::string ConvertFloatToTime(float time);
bool IsInTreshold(float value, float treshold);
/// Halves go to the even neighbour.
int RoundToInt(float value);
float RoundAfterDecimal(float value, int decimalPoint);
constexpr float Sqr(float value) {
    return value * value;
}

}  // namespace RExtensionsFloat

/// Both work in single precision.
inline namespace RExtensionsDouble {

int RoundToInt(double value);
double RoundAfterDecimal(double value, int decimalPoint);

}  // namespace RExtensionsDouble

/// Not inline, since the engine has an `InverseLerp` that clamps.
namespace RExtensionsMath {

/// Unlike `std::clamp` it accepts an inverted range: the lower bound is tested first.
template <class T>
constexpr T RClamp(T value, std::type_identity_t<T> minValue, std::type_identity_t<T> maxValue) {
    return value < minValue ? minValue : value > maxValue ? maxValue : value;
}
Vec3 RClamp(Vec3 value, Vec3 minValue, Vec3 maxValue);

template <class T>
T RLerp(T value, std::type_identity_t<T> targetValue, float timer) {
    return Lerp(value, targetValue, timer);
}

/// Not clamped; 0 for a range narrower than 0.01.
double InverseLerp(double min, double max, double value);
float FMap(float value, float fromLow, float fromHigh, float toLow, float toHigh);
/// Truncates toward zero; an empty source range gives `toLow`.
int FMapToInt(int value, int fromLow, int fromHigh, int toLow, int toHigh);

}  // namespace RExtensionsMath

}  // namespace zarv::inline Calvane::inline Extensions
