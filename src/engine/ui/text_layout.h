#pragma once

#include <array>
#include <span>

#include "engine/ui/rect.h"
#include "engine/ui/rich_text.h"

namespace zarv {

/// A character in its place. Its size is the one it has after any shrinking.
struct PlacedCharacter : StyledCharacter {
    /// False for blanks and line breaks.
    bool visible = false;
    /// Bottom left, top left, top right, bottom right, in the text's own space.
    std::array<Vec3, 4> corners{};
};

struct TextSetting {
    Rect room;
    /// From (0, 0) for the bottom left to (1, 1).
    Vec2 align{0.5f};
    bool wrap = true;
    /// Multiplies the height of a line.
    float lineSpacing = 1;
    /// The text may shrink to this share of its size to fit the room.
    float smallestScale = 1;
};

/// The size of the text, unshrunk, when its lines may be at most `width` long.
Vec2 MeasureText(std::span<const StyledCharacter> characters, float width, float lineSpacing);

/// One entry for each character. Lines break at blanks, and within a word only when shrinking cannot save it.
std::vector<PlacedCharacter> Typeset(std::span<const StyledCharacter> characters, const TextSetting& setting);

}  // namespace zarv
