/*
 * Measures glyphs and draws their distance fields through FreeType, keeping both results for each
 * character. Measuring and drawing load a glyph separately, through the same choice of typeface,
 * so text can be laid out before anything of it reaches the atlas. A loaded glyph lives in a slot
 * that the next load overwrites, so none is held from one call to another.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/core/static.h"

namespace zarv {
namespace {

constexpr const char* kTypeface = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kFallbackTypeface = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kPixelsPerEm = 56;
// 0.25 em at 56 pixels is 14 pixels. Measure widens its bounds by the same reach, so the two must
// change together or glyphs are drawn at the wrong size.
constexpr FT_Int kSpread = static_cast<FT_Int>(Font::kFieldReach * kPixelsPerEm);
/// FreeType counts in 64ths of a pixel.
constexpr float kUnitsPerEm = 64 * kPixelsPerEm;

Static<Font> shared;

}  // namespace

struct Font::Faces {
    FT_Library library = nullptr;
    FT_Face main = nullptr;
    FT_Face fallback = nullptr;

    // Closing the library also closes the faces opened from it, so they are not released one by
    // one.
    ~Faces() { FT_Done_FreeType(library); }

    FT_Face Open(const char* file) const {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file, 0, &face) != 0 || FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm) != 0) {
            throw Error(fmt::format("Cannot read the font {}", file));
        }
        return face;
    }

    /// The glyph, good until the next one is loaded.
    FT_GlyphSlot Load(char32_t character) {
        // Index 0 means that the face lacks the character. The second typeface is opened only when
        // first needed; if it lacks the character too, its missing-glyph shape is loaded.
        const bool inMain = FT_Get_Char_Index(main, character) != 0;
        if (!inMain && !fallback) fallback = Open(kFallbackTypeface);
        FT_Face face = inMain ? main : fallback;
        if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
            throw Error(fmt::format("Cannot read the glyph U+{:04X}", static_cast<unsigned>(character)));
        }
        return face->glyph;
    }
};

Font& Font::Shared() {
    return *shared;
}

Font::Font() : faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces->library) != 0) throw Error("Cannot start FreeType");
    // "bsdf" is the FreeType module that makes fields from bitmaps, which is why Region renders
    // twice.
    FT_Property_Set(faces->library, "bsdf", "spread", &kSpread);
    faces->main = faces->Open(kTypeface);
}

Font::~Font() = default;

const Font::Glyph& Font::Measure(char32_t character) {
    // References handed out stay good as more glyphs are added, since an unordered_map does not
    // move its values.
    if (const auto known = glyphs.find(character); known != glyphs.end()) return known->second;
    const FT_GlyphSlot slot = faces->Load(character);
    Glyph glyph{.advance = static_cast<float>(slot->advance.x) / kUnitsPerEm};
    // A blank such as a space has no outline points and keeps its empty bounds.
    if (slot->outline.n_points > 0) {
        const Vec2 size(slot->bitmap.width, slot->bitmap.rows);
        // The slot gives the top left corner with y upwards, so the height is taken off to reach
        // the bottom. With left 3, top 40 and 30 by 40 pixels, x runs from 3/56 - 0.25 = -0.20 to
        // 33/56 + 0.25 = 0.84.
        const Vec2 corner = Vec2(slot->bitmap_left, slot->bitmap_top) - Vec2(0, size.y);
        glyph.bounds = {corner / Vec2(kPixelsPerEm) - kFieldReach, (corner + size) / Vec2(kPixelsPerEm) + kFieldReach};
    }
    return glyphs[character] = glyph;
}

AtlasRegion Font::Region(char32_t character) {
    if (const auto known = regions.find(character); known != regions.end()) return known->second;
    const FT_GlyphSlot slot = faces->Load(character);
    // A field made from the bitmap is quicker than one from the outline, and untroubled by overlapping contours.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
        throw Error(fmt::format("Cannot draw the glyph U+{:04X}", static_cast<unsigned>(character)));
    }
    const FT_Bitmap& field = slot->bitmap;
    return regions[character] = Atlas::Shared()->Add(Bitmap::FromAlpha(
               static_cast<int>(field.width), static_cast<int>(field.rows), field.buffer, field.pitch));
}

}  // namespace zarv
