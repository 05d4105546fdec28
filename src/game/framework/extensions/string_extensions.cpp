/*
 * Parses short texts, cuts resource paths down to their useful part and looks up currency symbols.
 * Where parsing or a search finds nothing, the result is the caller's default or the input
 * unchanged, so callers get no separate sign of failure.
 */
#include "game/framework/extensions/string_extensions.h"

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace zarv::inline Calvane::inline Extensions::inline RExtensionsString {
namespace {

constexpr std::string_view kResourcesFolder = "Resources/";

// Codes are matched exactly, capitals included, so "usd" comes back as "usd". Several codes share
// a symbol, so a symbol can't be turned back into its code.
constexpr std::pair<std::string_view, std::string_view> kCurrencySymbols[] = {
    {"AUD", "$"}, {"BRL", "R$"}, {"CAD", "$"}, {"CNY", "¥"},  {"CZK", "Kč"}, {"DKK", "kr."},
    {"EUR", "€"}, {"GBP", "£"},  {"HKD", "$"}, {"HUF", "Ft"}, {"IDR", "Rp"}, {"ILS", "₪"},
    {"INR", "₹"}, {"JPY", "¥"},  {"KRW", "₩"}, {"MXN", "$"},  {"NOK", "kr"}, {"NZD", "$"},
    {"PHP", "₱"}, {"PLN", "zł"}, {"RUB", "₽"}, {"SEK", "kr"}, {"SGD", "$"},  {"THB", "฿"},
    {"TRY", "₺"}, {"UAH", "₴"},  {"USD", "$"}, {"VND", "₫"},  {"ZAR", "R"},
};

}  // namespace

std::string ToUpperEn(std::string_view input) {
    return ToUpper(input);
}

float ToFloat(std::string_view input, float defaultValue) {
    return ParseFloat(input).value_or(defaultValue);
}

bool ToBool(std::string_view input, bool defaultValue) {
    const std::string_view digit = Trim(input);
    // Surrounding space is trimmed first, so " 1 " is true. "0" is false even when the default is
    // true.
    return digit == "1" || (digit != "0" && defaultValue);
}

std::string RemoveResourcesFolder(std::string_view input) {
    const std::size_t found = input.find(kResourcesFolder);
    return std::string(found == std::string_view::npos ? input : input.substr(found + kResourcesFolder.size()));
}

std::string GetAfterLatestChar(std::string_view input, std::string_view character) {
    const std::size_t found = input.rfind(character);
    // Comparing with the size covers two cases: no match, and an empty `character`, for which
    // `rfind` returns the size itself. Testing for `npos` alone would let the second reach
    // `substr` past the end, which throws.
    return std::string(found < input.size() ? input.substr(found + 1) : input);
}

std::string ReplaceWith(std::string_view input, std::string_view replace, std::string_view with) {
    return ReplaceAll(input, replace, with);
}

std::string ReplaceWith(std::string_view input, std::span<const std::string> replace) {
    std::string text(input);
    // Each pass works on the result of the one before, so order counts: removing "b" and then "ac"
    // from "abc" leaves nothing, while the reverse order leaves "ac".
    for (const std::string& unwanted : replace) text = ReplaceAll(text, unwanted, {});
    return text;
}

std::string GetProperPath(std::string_view input) {
    // "Assets/Resources/UI/Panel.prefab" becomes "UI/Panel.prefab" and then "UI/Panel".
    return ReplaceWith(RemoveResourcesFolder(input), ".prefab");
}

std::string ToCurrencySymbol(std::string_view isoCurrencyCode) {
    for (const auto& [code, symbol] : kCurrencySymbols) {
        if (code == isoCurrencyCode) return std::string(symbol);
    }
    return std::string(isoCurrencyCode);
}

}  // namespace zarv::inline Calvane::inline Extensions::inline RExtensionsString
