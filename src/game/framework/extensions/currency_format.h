#pragma once

#include <concepts>
#include <string>

namespace zarv::inline Calvane::inline Extensions::inline RExtensionsString {

/// The short form in which the game shows amounts: 999, 1k, 1.50k, 1.23M, 4B, 5T, then "aa" to "bz". It never rounds
/// up. `format` decimals are shown unless the scaled amount is whole or the amount is below `dontRunUnder`.
std::string ToCurrencyFormat(double coin, int format = 2, double dontRunUnder = 1000);

/// In single precision. Where no decimals are shown it rounds, and amounts below 1 keep up to two decimals.
std::string ToCurrencyFormat(float coin, int format = 2, double dontRunUnder = 1000);

template <std::integral Integer>
std::string ToCurrencyFormat(Integer coin, int format = 2, double dontRunUnder = 1000) {
    return ToCurrencyFormat(static_cast<double>(coin), format, dontRunUnder);
}

/// As ToCurrencyFormat, but with one decimal at most for amounts of 50 or more.
std::string ToCurrencyFormatWithFloor(double coin, int format = 2, double dontRunUnder = 1000);

}  // namespace zarv::inline Calvane::inline Extensions::inline RExtensionsString
