/*
 * Turns a header bid into one line of text and back, so that it can travel as a plain string
 * parameter. `Parse` takes the parts in any order and gives nothing when a required one is missing
 * or malformed.
 */
#include "platform/ads/header_bidding.h"

#include <map>

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace zarv {

std::string HeaderBid::Text() const {
    // The price is rounded to two decimals: 9.126 travels as "ecpm=9.13".
    return fmt::format("id={};slot={};size={}x{};ecpm={:.2f};network={}", id, slotId, width, height, ecpm, network);
}

std::optional<HeaderBid> HeaderBid::Parse(std::string_view text) {
    std::map<std::string, std::string, std::less<>> parts;
    for (const std::string& part : Split(text, ';')) {
        const std::size_t equals = part.find('=');
        if (equals == std::string::npos) return std::nullopt;
        // Cut at the first '=', so a value may hold more of them. A repeated key keeps its last
        // value.
        parts.insert_or_assign(part.substr(0, equals), part.substr(equals + 1));
    }
    const auto part = [&](std::string_view key) {
        const auto found = parts.find(key);
        return found == parts.end() ? std::string() : found->second;
    };
    const std::vector<std::string> size = Split(part("size"), 'x');
    const std::optional<double> ecpm = ParseDouble(part("ecpm"));
    // The slot alone may be absent, and is then empty. "320x50" splits into two sizes; "320" or
    // "320x50x2" is refused.
    if (size.size() != 2 || !ecpm || *ecpm <= 0 || part("id").empty() || part("network").empty()) return std::nullopt;
    const std::optional<int> width = ParseInt(size[0]);
    const std::optional<int> height = ParseInt(size[1]);
    if (!width || !height) return std::nullopt;
    return HeaderBid{.id = part("id"),
                     .slotId = part("slot"),
                     .network = part("network"),
                     .width = *width,
                     .height = *height,
                     .ecpm = *ecpm};
}

}  // namespace zarv
