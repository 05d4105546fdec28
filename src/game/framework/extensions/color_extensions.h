#pragma once

#include <glm/glm.hpp>
#include <string>
#include <type_traits>

#include "game/framework/colors.h"

namespace zarv::inline Calvane::inline Extensions::RExtensionsColor {

/// From 0xRRGGBB, opaque.
constexpr Color ToColor(int packed) {
    return Color::Hex(packed);
}
inline glm::u8vec4 Color32(int packed) {
    return {packed >> 16 & 255, packed >> 8 & 255, packed & 255, 255};
}
/// "#RRGGBB"
std::string ToHex(Color color);

inline RHSV HSV(Color color) {
    return RHSV::From(color);
}

/// A copy with one channel replaced by a number, or by what a function makes of it.
template <class Colour, class Change>
Colour WithChannel(Colour color, float Colour::* channel, Change change) {
    if constexpr (std::is_invocable_v<Change, float>) {
        color.*channel = change(color.*channel);
    } else {
        color.*channel = static_cast<float>(change);
    }
    return color;
}

// clang-format off
Color R(Color color, auto change) { return WithChannel(color, &Color::r, change); }
Color G(Color color, auto change) { return WithChannel(color, &Color::g, change); }
Color B(Color color, auto change) { return WithChannel(color, &Color::b, change); }
Color A(Color color, auto change) { return WithChannel(color, &Color::a, change); }
RHSV H(RHSV color, auto change) { return WithChannel(color, &RHSV::H, change); }
RHSV S(RHSV color, auto change) { return WithChannel(color, &RHSV::S, change); }
RHSV V(RHSV color, auto change) { return WithChannel(color, &RHSV::V, change); }
RHSV A(RHSV color, auto change) { return WithChannel(color, &RHSV::A, change); }
// clang-format on

Color GetRandomColor();
/// A rich, rather dark colour of any hue.
Color GetRandomHSVColor();

}  // namespace zarv::inline Calvane::inline Extensions::RExtensionsColor
