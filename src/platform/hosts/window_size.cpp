/*
 * Splits the text at its first `x` and accepts it only when both halves are whole numbers within
 * the limits.
 */
#include "platform/hosts/window_size.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/errors.h"

namespace zarv {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

bool ReadSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // The number must use up its whole half: "540x960x2" leaves "960x2" for the height, where
    // reading stops at the `x`, so it is refused. An empty half fails too.
    return error == std::errc() && end == text.end() && side >= kShortestSide && side <= kLongestSide;
}

}  // namespace

glm::ivec2 ParseWindowSize(std::string_view text) {
    const auto cross = text.find('x');
    glm::ivec2 size;
    if (cross == std::string_view::npos || !ReadSide(text.substr(0, cross), size.x) ||
        !ReadSide(text.substr(cross + 1), size.y)) {
        throw FormatError(fmt::format("\"{}\" is not a size such as 540x960, with sides from {} to {}", text,
                                      kShortestSide, kLongestSide));
    }
    return size;
}

}  // namespace zarv
