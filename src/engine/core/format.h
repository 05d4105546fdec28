#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/enum.h"

namespace zarv {

/// Writes a number with a decimal point and, where asked for, commas between thousands. Formats:
///   ""      the shortest text that reads back the same     "F2"    two decimals
///   "D2"    an integer of at least two digits              "N0"    grouped, no decimals
///   "X2"    hexadecimal of at least two digits             "0.0#"  0 is a digit, # a digit unless it is a spare zero
/// Throws FormatError on any other.
std::string FormatNumber(std::int64_t value, std::string_view format = {});
std::string FormatNumber(double value, std::string_view format = {});
std::string FormatNumber(float value, std::string_view format = {});
template <std::integral Integer>
std::string FormatNumber(Integer value, std::string_view format = {}) {
    return FormatNumber(static_cast<std::int64_t>(value), format);
}

namespace detail {

using FormatArgument = std::variant<std::int64_t, double, float, std::string>;

template <class T>
FormatArgument ToFormatArgument(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return std::string(value ? "True" : "False");
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::integral<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::floating_point<T>) {
        return value;
    } else if constexpr (std::is_constructible_v<std::string, const T&>) {
        return std::string(value);
    } else if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else {
        return std::string(value.ToString());
    }
}

std::string FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments);

}  // namespace detail

/// Fills "{0}" and "{1:D2}" from numbers, texts, enumerations and anything with ToString. Doubled braces are literal.
/// Throws FormatError on a malformed pattern or a missing argument.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::array<detail::FormatArgument, sizeof...(Arguments)> values{detail::ToFormatArgument(arguments)...};
    return detail::FormatArguments(pattern, values);
}

}  // namespace zarv
