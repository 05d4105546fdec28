#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarv::detail {

/// A run of one field letter ("yyyy") in a date or span pattern, or one literal character, whose width is 0.
struct PatternPiece {
    char letter;
    int width;
};

std::vector<PatternPiece> SplitPattern(std::string_view pattern, std::string_view fieldLetters);

/// The first digits of the fraction of a second in a count of ticks.
std::string FractionDigits(std::int64_t ticks, int width);

/// Reads dates and spans from left to right. Every Take leaves the text alone when it fails.
class TimeReader {
public:
    explicit TimeReader(std::string_view text) : rest(text) {}

    bool AtEnd() const { return rest.empty(); }
    bool Take(char character) { return Take(std::string_view(&character, 1)); }
    bool Take(std::string_view text);
    bool TakeNumber(int& number, int minDigits, int maxDigits);
    /// The digits after a second's decimal point.
    bool TakeFraction(std::int64_t& ticks);

private:
    std::string_view rest;
};

}  // namespace zarv::detail
