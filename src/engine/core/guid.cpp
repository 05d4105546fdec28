/*
 * Draws, reads and writes 128-bit identifiers. The parser drops the hyphens, decodes two digits
 * per byte, and then checks the hyphens by formatting the result again, so the layout of
 * `ToString` is the one hyphenated form accepted.
 */
#include "engine/core/guid.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace zarv {

Guid Guid::NewGuid() {
    Guid guid;
    for (std::uint8_t& byte : guid.bytes) byte = static_cast<std::uint8_t>(Random::Stream().Next());
    // The version and variant bits of a random identifier (RFC 4122).
    guid.bytes[6] = (guid.bytes[6] & 0x0f) | 0x40;
    guid.bytes[8] = (guid.bytes[8] & 0x3f) | 0x80;
    return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    Guid guid;
    const std::string digits = ReplaceAll(text, "-", "");
    if (digits.size() != 2 * guid.bytes.size()) return std::nullopt;
    const char* pair = digits.data();
    for (std::uint8_t& byte : guid.bytes) {
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        pair += 2;
    }
    // Text with hyphens has to match the canonical form apart from case. Without this, hyphens in
    // odd places would pass, since they are gone before the digits are decoded.
    if (text != digits && !EqualsIgnoringCase(text, guid.ToString())) return std::nullopt;
    return guid;
}

Guid Guid::Parse(std::string_view text) {
    if (const auto guid = TryParse(text)) return *guid;
    throw FormatError(fmt::format("'{}' is not a GUID", text));
}

std::string Guid::ToString() const {
    std::string text = ToDigits();
    // Goes from the back, so that an insertion does not shift the positions still to come.
    for (const int position : {20, 16, 12, 8}) text.insert(position, "-");
    return text;
}

std::string Guid::ToDigits() const {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace zarv
