#pragma once

#include <memory>

#include "engine/render/atlas.h"
#include "engine/ui/rect.h"

namespace zarv {

/// The game's typeface, with a second one behind it for the characters that it lacks. Lengths are in ems.
class Font {
public:
    /// How far a glyph's distance field reaches beyond its edge.
    static constexpr float kFieldReach = 0.25f;
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kCapitalHeight = 0.7f;

    struct Glyph {
        float advance = 0;
        /// Around its distance field, from the pen on the baseline; empty for a blank.
        Rect bounds;
    };

    /// The application's font. Throws when the typeface is not installed.
    static Font& Shared();

    Font();
    ~Font();

    /// Measuring rasterises nothing.
    const Glyph& Measure(char32_t character);
    /// Rasterises on first use.
    AtlasRegion Region(char32_t character);

private:
    struct Faces;

    std::unique_ptr<Faces> faces;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<char32_t, AtlasRegion> regions;
};

}  // namespace zarv
