/*
 * Turns text into numbers and rounds to decimals. The integer parsers go straight to ParseWhole,
 * while the floating-point ones first drop commas in ParseGrouped; failure is an empty optional.
 */
#include "engine/core/numbers.h"

#include <charconv>

#include "engine/core/strings.h"

namespace zarv {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes no leading plus, so it is removed here, but "+-5" keeps its plus and
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    // The end is given beside the start, so the text needs no terminating null.
    const auto [stop, error] = std::from_chars(text.data(), end, number);  // NOLINT(*-stringview-data-usage)
    // Rejects values out of range as well as leftovers, such as the "px" of "12px".
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

template <class Real>
std::optional<Real> ParseGrouped(std::string_view text) {
    // Commas go only before the point: "1,234.5" reads as 1234.5, while "1.2,3" fails.
    const std::size_t point = std::min(text.find('.'), text.size());
    return ParseWhole<Real>(ReplaceAll(text.substr(0, point), ",", "").append(text.substr(point)));
}

}  // namespace

double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // When scaling overflows, the value comes back unrounded.
    return std::isfinite(scaled) ? RoundHalfEven(scaled) / scale : value;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseGrouped<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseGrouped<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(Trim(text), "true")) return true;
    if (EqualsIgnoringCase(Trim(text), "false")) return false;
    return std::nullopt;
}

}  // namespace zarv
