/*
 * Reads colours from hexadecimal text and writes them back, clamping channels only when writing.
 */
#include "engine/core/color.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/math.h"

namespace zarv {

Color Color::Parse(std::string_view text) {
    if (text.starts_with('#')) {
        unsigned digits = 0;
        // The end must be reached too, or "#12G" would pass as the digits 12.
        const auto [end, error] = std::from_chars(text.begin() + 1, text.end(), digits, 16);
        if (error == std::errc() && end == text.end()) {
            switch (text.size() - 1) {
                // Dividing by 15 equals doubling the digit: 8 gives 8/15, the same as 0x88/255.
                case 3: return {(digits >> 8) / 15.f, (digits >> 4 & 15) / 15.f, (digits & 15) / 15.f, 1};
                case 6: return Hex(digits);
                case 8: return Hex(digits >> 8).WithAlpha((digits & 255) / 255.f);
                default: break;
            }
        }
    }
    throw FormatError(fmt::format("\"{}\" is not a colour", text));
}

std::string Color::ToString() const {
    // Clamping first keeps each channel to two digits; 0.5 becomes 127.5, rounds to 128 and prints
    // as 80.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace zarv
