/*
 * Shortens amounts by dividing them by 1,000 until they fit, cutting them to hundredths and adding
 * a suffix for the number of divisions. ScaledAmount does this in the caller's precision, and the
 * public functions differ in how many decimals they show.
 */
#include "game/framework/extensions/currency_format.h"

#include <array>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/numbers.h"

namespace zarv::inline Calvane::inline Extensions::inline RExtensionsString {
namespace {

constexpr std::array kNamedSuffixes{"", "k", "M", "B", "T"};
constexpr int kLetters = 26;
// 5 named suffixes and 52 lettered ones make 56 the highest power.
constexpr int kLastSuffix = static_cast<int>(kNamedSuffixes.size()) + 2 * kLetters - 1;
constexpr double kOneDecimalFrom = 50;

/// The suffix for a factor of 1,000 to the given power.
std::string ScoreName(int power) {
    if (power < std::ssize(kNamedSuffixes)) return kNamedSuffixes[power];
    const int lettered = power - static_cast<int>(kNamedSuffixes.size());
    // Power 5 gives "aa", 31 gives "ba" and 56 gives "bz".
    return {static_cast<char>('a' + lettered / kLetters), static_cast<char>('a' + lettered % kLetters)};
}

template <class Real>
struct ScaledAmount {
    explicit ScaledAmount(Real amount) {
        // Stopping at the last suffix keeps ScoreName within its letters; larger amounts just show
        // a longer number.
        for (; amount >= 1000 && power < kLastSuffix; ++power) amount /= 1000;
        hundredths = std::floor(amount * 100) / 100;
    }

    /// Amounts below 1 never count as whole: their remainder is not a number.
    bool IsWhole() const { return std::fmod(hundredths, std::floor(hundredths)) == 0; }

    std::string Text(Real shown, int decimals) const {
        return FormatNumber(shown, "N" + std::to_string(decimals)) + ScoreName(power);
    }

    Real hundredths = 0;
    int power = 0;
};

std::string ShortForm(double coin, int format, double dontRunUnder, int decimals) {
    if (std::isnan(coin)) return "0";
    const ScaledAmount amount(coin);
    // By default 1,500 goes on to become "1.50k", while 3,000 is whole and 999.5 is under the
    // limit, so they end here as "3k" and "999".
    if (coin < dontRunUnder || amount.IsWhole() || format == 0) return amount.Text(std::floor(amount.hundredths), 0);
    return amount.Text(amount.hundredths, decimals);
}

}  // namespace

std::string ToCurrencyFormat(double coin, int format, double dontRunUnder) {
    return ShortForm(coin, format, dontRunUnder, format);
}

std::string ToCurrencyFormat(float coin, int format, double dontRunUnder) {
    if (std::isnan(coin)) return "0";
    if (coin < 1) return FormatNumber(static_cast<float>(RoundHalfEven(coin, 2)));
    const ScaledAmount amount(coin);
    return amount.Text(amount.hundredths, coin < dontRunUnder || amount.IsWhole() ? 0 : format);
}

std::string ToCurrencyFormatWithFloor(double coin, int format, double dontRunUnder) {
    // The 50 is compared with the unscaled amount. A format of 0 still shows no decimals, since
    // ShortForm tests that first.
    return ShortForm(coin, format, dontRunUnder, coin >= kOneDecimalFrom ? 1 : format);
}

}  // namespace zarv::inline Calvane::inline Extensions::inline RExtensionsString
