/*
 * Writes numbers under format strings such as "F2", "D3" or "#,##0.0#", and fills the numbered
 * placeholders of a pattern with them. A format is first read into a `Layout`; the number is then
 * turned into plain decimal digits, and `Arrange` pads, trims and groups that text. Hexadecimal
 * and the empty format bypass the layout. Patterns are scanned once from left to right, so braces
 * inside an inserted argument are not read as placeholders.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace zarv {
namespace {

constexpr int kDefaultDecimals = 2;
constexpr int kMaxPrecision = 99;
constexpr int kGroupSize = 3;

struct Layout {
    int minDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

[[noreturn]] void RejectFormat(std::string_view format) {
    throw FormatError(fmt::format("'{}' is not a format for this number", format));
}

// The number after the format's letter: "F3" gives 3, a bare "F" the fallback, and "F100" is
// rejected.
int Precision(std::string_view format, int fallback) {
    if (format.size() == 1) return fallback;
    const auto precision = ParseInt(format.substr(1));
    if (!precision || *precision < 0 || *precision > kMaxPrecision) RejectFormat(format);
    return *precision;
}

// The format must not be empty, as `front` is read at once; the callers deal with the empty one
// before.
Layout ReadLayout(std::string_view format) {
    if (format.front() == 'F' || format.front() == 'N') {
        const int decimals = Precision(format, kDefaultDecimals);
        return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = format.front() == 'N'};
    }
    if (format.find_first_not_of("0#,.") != std::string_view::npos) RejectFormat(format);
    const std::string_view whole = format.substr(0, format.find('.'));
    // Without a point, `whole.size() + 1` would lie past the end and `substr` would throw; the
    // clamp gives an empty fraction instead.
    const std::string_view fraction = format.substr(std::min(whole.size() + 1, format.size()));
    // "#,##0.0#" gives at least one digit, one to two decimals, and grouping.
    return {.minDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
            .maxDecimals = static_cast<int>(fraction.size()),
            .grouped = whole.find(',') != std::string_view::npos};
}

/// Lays out the digits of a number that is already rounded. One that rounded to zero loses its sign.
std::string Arrange(std::string_view digits, const Layout& layout) {
    const bool negative = digits.starts_with('-') && digits.find_first_of("123456789") != std::string_view::npos;
    if (digits.starts_with('-')) digits.remove_prefix(1);

    std::string whole(digits.substr(0, digits.find('.')));
    std::string fraction(digits.substr(std::min(whole.size() + 1, digits.size())));
    // Integers arrive without decimals, so 5 under "F2" gets its "00" here. Reals already have
    // exactly `maxDecimals` of them.
    fraction.resize(layout.maxDecimals, '0');
    while (std::ssize(fraction) > layout.minDecimals && fraction.back() == '0') fraction.pop_back();

    // A lone zero counts as no digits, so 0.5 under "#.##" becomes ".5"; under "0.##" the padding
    // below puts the zero back.
    if (whole == "0") whole.clear();
    if (std::ssize(whole) < layout.minDigits) whole.insert(0, layout.minDigits - whole.size(), '0');
    if (layout.grouped) {
        // Goes from right to left, so an inserted comma does not shift the places still to come:
        // 1234567 becomes 1234,567 and then 1,234,567. Padding zeros are grouped too, as they are
        // already in place.
        for (auto comma = std::ssize(whole) - kGroupSize; comma > 0; comma -= kGroupSize) whole.insert(comma, ",");
    }
    return (negative ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

template <class Real>
std::string FormatReal(Real value, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The comparison also catches negative zero, which would print as "-0". A float is formatted
    // as a float, so 0.1f stays "0.1" and shows no digits of its wider double.
    if (format.empty()) return value == 0 ? "0" : ToUpper(fmt::format("{}", value));
    const Layout layout = ReadLayout(format);
    return Arrange(fmt::format("{:.{}f}", value, layout.maxDecimals), layout);
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const detail::FormatArgument> arguments) {
    const std::string_view number = placeholder.substr(0, placeholder.find(':'));
    const std::string_view format = placeholder.substr(std::min(number.size() + 1, placeholder.size()));
    const auto index = ParseInt(number);
    if (!index || *index < 0 || *index >= std::ssize(arguments)) {
        throw FormatError(fmt::format("There is no argument for the placeholder {{{}}}", placeholder));
    }
    // Text goes in unchanged, and a format given for it is ignored without being checked.
    const auto write = [format]<class T>(const T& value) -> std::string {
        if constexpr (std::same_as<T, std::string>) {
            return value;
        } else {
            return FormatNumber(value, format);
        }
    };
    return std::visit(write, arguments[*index]);
}

}  // namespace

std::string FormatNumber(std::int64_t value, std::string_view format) {
    if (format.empty()) return fmt::to_string(value);
    switch (format.front()) {
        // At least one digit is kept, or 0 under "D0" would come out empty. The sign is not
        // counted: -5 under "D3" is "-005".
        case 'D': return Arrange(fmt::to_string(value), {.minDigits = std::max(Precision(format, 1), 1)});
        // The cast shows a negative number as its 64-bit two's complement, so -1 is sixteen Fs.
        case 'X': return fmt::format("{:0{}X}", static_cast<std::uint64_t>(value), Precision(format, 1));
        case 'x': return fmt::format("{:0{}x}", static_cast<std::uint64_t>(value), Precision(format, 1));
        default: return Arrange(fmt::to_string(value), ReadLayout(format));
    }
}

std::string FormatNumber(double value, std::string_view format) {
    return FormatReal(value, format);
}

std::string FormatNumber(float value, std::string_view format) {
    return FormatReal(value, format);
}

std::string detail::FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char character = pattern[i];
        if (character != '{' && character != '}') {
            text += character;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == character) {
            text += pattern[++i];
        } else {
            const std::size_t close = pattern.find('}', i);
            // The search starts at the brace itself, so a stray closing brace finds its own
            // position, and an opening one without a partner finds none.
            if (close == i || close == std::string_view::npos) {
                throw FormatError(fmt::format("'{}' has an unmatched brace", pattern));
            }
            text += FillPlaceholder(pattern.substr(i + 1, close - i - 1), arguments);
            i = close;
        }
    }
    return text;
}

}  // namespace zarv
