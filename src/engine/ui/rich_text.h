#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"

namespace zarv {

/// One character or picture of a text, with the style that the tags give it.
struct StyledCharacter {
    /// What a picture counts as among the characters.
    static constexpr char32_t kPicture = U'\uFFFC';

    char32_t character = 0;
    float size = 0;
    /// None for the text's own.
    std::optional<Color> color;
    bool bold = false;
    Sprite picture;
};

/// Reads UTF-8 with the tags `<color=#RRGGBB[AA]>` or `<color=red>`, `<size=26>`, `<size=80%>`, `<size=+4>`, `<b>`,
/// `<br>`, `<sprite name=X>` and `<sprite index=0>`. A tag left open lasts to the end; a malformed one is text.
/// Sizes written as numbers are multiplied by `tagScale`.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float size, float tagScale = 1);

std::string WithoutTags(std::string_view text);

}  // namespace zarv
