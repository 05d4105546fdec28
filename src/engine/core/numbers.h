#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace zarv {

/// Truncates toward zero, stops at the ends of the integer's range, and gives 0 for not-a-number.
template <std::integral Integer>
constexpr Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

/// To the nearest whole number; halves go to the even neighbour.
inline double RoundHalfEven(double value) {
    return std::nearbyint(value);
}
double RoundHalfEven(double value, int decimals);

/// These read the whole text, blanks around it aside. Floating-point texts may have commas between thousands.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace zarv
