/*
 * Splits format patterns into fields and literals, and reads numbers off the front of a text.
 * `TimeReader` shortens `rest` only once a piece has matched, so a caller can try one form and
 * then another.
 */
#include "engine/core/time_pattern.h"

#include <fmt/format.h>

#include "engine/core/time_span.h"

namespace zarv::detail {
namespace {

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

}  // namespace

std::vector<PatternPiece> SplitPattern(std::string_view pattern, std::string_view fieldLetters) {
    std::vector<PatternPiece> pieces;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char letter = pattern[i];
        // A backslash at the very end quotes nothing and is kept as a literal.
        if (letter == '\\' && i + 1 < pattern.size()) {
            pieces.push_back({pattern[++i], 0});
        } else if (fieldLetters.find(letter) == std::string_view::npos) {
            pieces.push_back({letter, 0});
        } else if (!pieces.empty() && pieces.back().letter == letter && pieces.back().width > 0) {
            ++pieces.back().width;
        } else {
            pieces.push_back({letter, 1});
        }
    }
    return pieces;
}

std::string FractionDigits(std::int64_t ticks, int width) {
    // Cuts and does not round: 10,050,000 ticks leave 0050000, and width 3 gives "005".
    return fmt::format("{:07}", std::abs(ticks % TimeSpan::kTicksPerSecond)).substr(0, width);
}

bool TimeReader::Take(std::string_view text) {
    if (!rest.starts_with(text)) return false;
    rest.remove_prefix(text.size());
    return true;
}

bool TimeReader::TakeNumber(int& number, int minDigits, int maxDigits) {
    int digits = 0;
    int value = 0;
    // Stops at `maxDigits` and leaves further digits in the text; up to 9 digits fit an int.
    while (digits < maxDigits && digits < std::ssize(rest) && IsDigit(rest[digits])) {
        value = value * 10 + (rest[digits++] - '0');
    }
    if (digits < minDigits) return false;
    rest.remove_prefix(digits);
    number = value;
    return true;
}

bool TimeReader::TakeFraction(std::int64_t& ticks) {
    if (rest.empty() || !IsDigit(rest.front())) return false;
    ticks = 0;
    // "25" adds 2 * 1,000,000 and 5 * 100,000 ticks. After seven digits `place` is 0, so more
    // digits are read but add nothing.
    for (auto place = TimeSpan::kTicksPerSecond / 10; !rest.empty() && IsDigit(rest.front()); place /= 10) {
        ticks += (rest.front() - '0') * place;
        rest.remove_prefix(1);
    }
    return true;
}

}  // namespace zarv::detail
